// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design/designjson.h"
#include "project/projectfile.h"
#include "project/registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Runs the marlowen-calc program as a child process and checks what its user would see: exit code,
// standard output and standard error. A test hands an argument list to RunCalc(), which fixes the
// child's locale, waits and returns a Run to compare; the data-driven slots draw arguments and
// expectations from their _data slots. For the design command, write() first puts the case text
// into a file in the shared temporary folder, and its path becomes --input. designJson() also
// computes the same design inside the test process and demands that the printed JSON equals it.
struct Run
{
    // Stays -1 when the program did not start, crashed or ran out of time, so such a run matches
    // neither 0 nor 2, the codes expected here.
    int exitCode = -1;
    QString out;
    QString err;
};

// marlowen-calc under the locale the program is made for, or another, whatever the test machine
// uses.
Run RunCalc(const QStringList &args, const QString &locale = u"zh_CN.UTF-8"_s)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_NUMERIC take precedence over LANG. Left in place, a setting of the test
    // machine would decide how numbers are read and written, whatever locale the caller asked for.
    env.remove(u"LC_ALL"_s);
    env.remove(u"LC_NUMERIC"_s);
    env.insert(u"LANG"_s, locale);
    QProcess process;
    process.setProcessEnvironment(env);
    // The arguments go to the program as a list, without a shell, so empty texts, slashes and
    // leading dashes arrive exactly as a row gives them.
    process.start(QString::fromUtf8(MARLOWEN_CALC), args);
    Run run;
    // waitForFinished() is also false when the program could not be started. Leaving here hands
    // back empty texts with the exit code -1.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    // The bytes are decoded but line ends are kept, so expectations must spell out \r\n where the
    // program prints it.
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The exact key set of "materials" in the JSON: a key added to the program's output fails the
// comparison just as a missing one does. The order here is free, as both sides are sorted first.
const QStringList kMaterialKeys = {u"fc"_s,        u"ft"_s,  u"ftk"_s,       u"fy"_s,
                                   u"Es"_s,        u"nu"_s,  u"alpha1"_s,    u"beta1"_s,
                                   u"epsilonCu"_s, u"xiB"_s, u"alphaSMax"_s, u"rhoMin"_s};
// The exact key set of a row. A row with status "section" has these keys too; there the ones in
// kBarKeys hold null instead of being left out.
const QStringList kRowKeys = {u"element"_s, u"case"_s,    u"name"_s,  u"Mk"_s,   u"face"_s,
                              u"h"_s,       u"c"_s,       u"M"_s,     u"h0"_s,   u"alphaS"_s,
                              u"xi"_s,      u"AsReq"_s,   u"AsMin"_s, u"d"_s,    u"s"_s,
                              u"As"_s,      u"sigmaSk"_s, u"psi"_s,   u"wMax"_s, u"status"_s};
// The numbers of the chosen bars, none with status "section".
const QStringList kBarKeys = {u"h0"_s, u"alphaS"_s, u"xi"_s,      u"AsReq"_s, u"d"_s,
                              u"s"_s,  u"As"_s,     u"sigmaSk"_s, u"psi"_s,   u"wMax"_s};

// Takes its list by value, so sorting leaves the caller's list, or the constants above, untouched.
QStringList Sorted(QStringList keys)
{
    keys.sort();
    return keys;
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns the path of the written file, or an empty string when it could not be opened or
    // written in full. Opening with WriteOnly truncates, so a row may reuse the name case.json
    // without keeping text from the row before.
    QString write(const QString &name, const QByteArray &content)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return {};
        // The file is still open here; the destructor of QFile flushes and closes it on return,
        // before a caller hands the path to the program.
        return file.fileName();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Gives this process the locale that RunCalc() uses by default, because designJson()
        // computes here as well and compares the result with the child's.
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        // A failure in initTestCase() keeps Qt Test from running the other tests, so they can
        // count on the folder.
        QVERIFY(m_dir.isValid());
    }

    void runs_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("outParts"); // each must occur in standard output
        QTest::addColumn<QString>("outEnd");       // standard output must end with this
        QTest::addColumn<QString>("err");          // the whole of standard error

        // No option is given, so the defaults apply: load 50 and spans 9 and 10.2. The first
        // moment is 0.02298×50×9×9 = 93.069; a sixth of the other direction's moment is then
        // added, 93.069 + 10.9215 = 103.9905, printed as 103.991.
        QTest::newRow("bottom defaults")
            << QStringList{u"bottom"_s} << 0
            << QStringList{u"底板计算结果\r\n底板的计算类型为四边固支\r\n"_s,
                           u"\r\nMDx=0.02298×50×9×9=93.069KN-M\r\n"_s,
                           u"\r\nMDx=(93.069+65.529/6)=103.991KN-M\r\n"_s,
                           u"\r\nMDy=(65.529+93.069/6)=81.041KN-M\r\n"_s}
            << u"MU0Dy=-220.523KN-M\r\n\r\n\r\n"_s << QString();
        // The same numbers in the other form: the ratio is 9/10.2 = 0.882, the names lose the D
        // mark, and the text ends without a line break.
        QTest::newRow("bottom display")
            << QStringList{u"bottom"_s, u"--show"_s, u"display"_s} << 0
            << QStringList{u"\r\nLx/Ly=0.882\r\n"_s, u"\r\nMx=(93.069+65.529/6)=103.991KN-M\r\n"_s}
            << u"\r\nM0y=-220.523KN-M"_s << QString();
        // 3140/275000 = 0.0114 lies above 0.010 and is used as it is. The next row covers the
        // other branch.
        QTest::newRow("crack defaults")
            << QStringList{u"crack"_s} << 0
            << QStringList{u"☆裂缝宽度验算计算结果☆\r\n"_s,
                           u"\r\n受拉区主筋为二级钢筋，直径20mm，间距100mm\r\n"_s,
                           u"\r\nρDte＝As/ADte=3140/275000=0.011    取PDte=0.011\r\n"_s,
                           u"\r\nWmax=2.1×σDsk(1.9C+0.08dDeq/ρDte)/Es=0.08067mm\r\n"_s}
            << u"\r\n裂缝宽度满足要求！\r\n\r\n"_s << QString();
        // Bars of 6 and 8 mm in turn at 100 mm give 393 mm2 per metre; 393/275000 = 0.0014 is
        // raised to the floor of 0.010. A crack wider than the limit is a result, not an error, so
        // the exit code stays 0.
        QTest::newRow("crack display, pair typed with =")
            << QStringList{u"crack"_s, u"--D_steel=6/8"_s, u"--show=display"_s} << 0
            << QStringList{u"\r\nρte＝As/Ate=393/275000=0.001    取Pte=0.010\r\n"_s}
            << u"\r\nWmax大于0.2，裂缝宽度不满足要求！\r\n\r\n"_s << QString();
        QTest::newRow("flotation defaults")
            << QStringList{u"flotation"_s} << 0
            << QStringList{u"☆抗浮验算计算结果☆\r\n底板面积A＝100mU2；"_s,
                           u"\r\n抗浮安全系数：Kf= ∑G/F=8500/5000=1.700>1.05\r\n"_s}
            << u"\r\n∨∨∨∨抗浮安全系数满足抗浮要求！\r\n\r\n"_s << QString();
        QTest::newRow("flotation, negative area typed with =")
            << QStringList{u"flotation"_s, u"--Areas=-100"_s, u"--show"_s, u"display"_s} << 2
            << QStringList() << QString() << u"输入错误: 底板面积不能为负,请检查输入是否有误！\n"_s;
        // "--La=" gives an empty text, which reaches the field's own check and is refused as no
        // number. The message calls the field Lx although the option is --La. A final --La with
        // nothing after it is a different error, tested below.
        QTest::newRow("empty text refused")
            << QStringList{u"bottom"_s, u"--La="_s} << 2 << QStringList() << QString()
            << u"输入错误: Lx的值应为数字,请检查输入是否有误！\n"_s;
        // 10/9 = 1.11 is refused, while the defaults at 9/10.2 = 0.882 pass.
        QTest::newRow("span ratio refused")
            << QStringList{u"bottom"_s, u"--La"_s, u"10"_s, u"--Lb"_s, u"9"_s} << 2 << QStringList()
            << QString() << u"超出范围: 板的长宽比超出范围,请按单向板计算，或重新输入！\n"_s;
        // Beyond the tables by plate theory, as the range box's second answer takes it.
        QTest::newRow("wall beyond the tables")
            << QStringList{u"wall"_s, u"--type"_s, u"A"_s, u"--Lx"_s, u"20"_s, u"--Ly"_s, u"5"_s}
            << 2 << QStringList() << QString()
            << u"超出范围: 您所选择的板的类型(Ly/Lx)应在0.30→2.00范围内，请重新输入！\n"_s;
        // Ly/Lx = 5/20 = 0.25 is below the 0.30 where the tables begin. Here 0.05Lmin is 0.05×5 =
        // 0.250 m, and -0.02681×1,333.33 = -35.747. The comma grouping of thousands is part of the
        // expected text.
        QTest::newRow("wall beyond the tables by plate theory")
            << QStringList{u"wall"_s, u"--type"_s, u"A"_s,        u"--Lx"_s, u"20"_s,
                           u"--Ly"_s, u"5"_s,      u"--method"_s, u"plate"_s}
            << 0
            << QStringList{u"\r\nPa×LDxU2=1,333.33KN-m\r\n板理论（Ritz法）：左、右、下边固支，"
                           "上边自由（CCCF），μ=1/6，级数783项；M0xz取侧边上距顶边0.05Lmin=0.250m"
                           "处的Mx\r\n按板理论计算结果如下：\r\nMU0Gxz1=-0.02681×1,333.33="
                           "-35.747KN-m\r\n"_s,
                           u"\r\nMDx1=0.0004132×1,333.33=0.551KN-m\r\n"_s}
            << u"\r\nMU0Dy水=-0.009250×20,000.00=-185.000KN-m\r\n\r\n"_s << QString();
        // The ratio 6/20 = 0.3 is computed by plate theory: 0.04181×50×6×6 = 75.258.
        QTest::newRow("bottom beyond the table by plate theory")
            << QStringList{u"bottom"_s, u"--La"_s,           u"6"_s,      u"--Lb"_s,
                           u"20"_s,     u"--method=plate"_s, u"--show"_s, u"display"_s}
            << 0
            << QStringList{u"\r\n在矩形荷载下，按板理论计算得：\r\nMx=0.04181×50×6×6=75.258KN-M\r\n"_s}
            << u"\r\nM0y=-102.402KN-M"_s << QString();
        // Mistakes in the command line itself are reported in English behind the program's name,
        // while a field's refused content is reported in Chinese under a heading. Both exit with
        // 2.
        QTest::newRow("an unknown method")
            << QStringList{u"bottom"_s, u"--method"_s, u"hand"_s} << 2 << QStringList() << QString()
            << u"marlowen-calc: --method takes table|plate\nTry 'marlowen-calc --help'.\n"_s;
        QTest::newRow("spacing refused")
            << QStringList{u"crack"_s, u"--Distance"_s, u"0"_s} << 2 << QStringList() << QString()
            << u"输入错误: 钢筋间距应大于零,请检查输入是否有误！\n"_s;
        // Each weight fits a single-precision number, whose largest value is about 3.4e38, but
        // their sum of 6e38 does not. The refusal thus concerns the calculation, not the reading
        // of one field.
        QTest::newRow("overflow refused")
            << QStringList{u"flotation"_s, u"--Gb1=3e38"_s, u"--GB2=3e38"_s} << 2 << QStringList()
            << QString() << u"输入错误: 输入的数值过大，计算结果溢出,请检查输入是否有误！\n"_s;
        // 1e-40 is a valid number above zero, yet below the smallest normal single-precision value
        // of about 1.2e-38. It has a message of its own, "too small" instead of "too large".
        QTest::newRow("tiny moment refused as too small")
            << QStringList{u"crack"_s, u"--M=1e-40"_s} << 2 << QStringList() << QString()
            << u"输入错误: 输入的数值过小，计算结果溢出,请检查输入是否有误！\n"_s;
        const QString tryHelp = u"\nTry 'marlowen-calc --help'.\n"_s;
        QTest::newRow("a stray argument")
            << QStringList{u"wall"_s, u"--type"_s, u"A"_s, u"extra"_s} << 2 << QStringList()
            << QString() << u"marlowen-calc: unexpected argument 'extra'"_s + tryHelp;
        // The test creates neither a.json nor b.docx. The expected message names the stray
        // argument, so the arguments must be judged before the input is opened.
        QTest::newRow("a stray argument of the report")
            << QStringList{u"report"_s, u"--input"_s, u"a.json"_s,
                           u"--out"_s,  u"b.docx"_s,  u"extra"_s}
            << 2 << QStringList() << QString()
            << u"marlowen-calc: report: unexpected argument 'extra'"_s + tryHelp;
        QTest::newRow("an option without its text")
            << QStringList{u"bottom"_s, u"--La"_s} << 2 << QStringList() << QString()
            << u"marlowen-calc: option --La needs a text"_s + tryHelp;
        // The two spellings, a separate text and one joined with =, count as the same option; the
        // second is refused instead of replacing the first.
        QTest::newRow("an option given twice")
            << QStringList{u"bottom"_s, u"--La"_s, u"5"_s, u"--La=6"_s} << 2 << QStringList()
            << QString() << u"marlowen-calc: option --La is given twice"_s + tryHelp;
        QTest::newRow("a report option given twice")
            << QStringList{u"report"_s, u"--input=a.json"_s, u"--out"_s,
                           u"b.docx"_s, u"--input"_s,        u"c.json"_s}
            << 2 << QStringList() << QString()
            << u"marlowen-calc: report: option --input is given twice"_s + tryHelp;
        // An option takes the next argument as its text whatever it looks like, so this --help is
        // a bad number for --La and no request for help.
        QTest::newRow("--help as an option's text is that text")
            << QStringList{u"bottom"_s, u"--La"_s, u"--help"_s} << 2 << QStringList() << QString()
            << u"输入错误: Lx的值应为数字,请检查输入是否有误！\n"_s;
        QTest::newRow("-h as an option's text is that text")
            << QStringList{u"crack"_s, u"--Com_Con"_s, u"-h"_s} << 2 << QStringList() << QString()
            << u"输入错误: 混凝土等级应为C20至C65之一,请检查输入是否有误！\n"_s;
        // As an argument of its own, either spelling asks for help, even behind other options: the
        // usage goes to standard output and the exit code is 0.
        for (const QString &help : {u"-h"_s, u"--help"_s}) {
            QTest::addRow("report %s", qPrintable(help))
                << QStringList{u"report"_s, help} << 0
                << QStringList{u"Usage: marlowen-calc "_s, u"\nmarlowen-calc report --input FILE"_s}
                << QString() << QString();
            QTest::addRow("%s after the options", qPrintable(help))
                << QStringList{u"flotation"_s, u"--H"_s, u"5"_s, help} << 0
                << QStringList{u"Usage: marlowen-calc "_s, u"\nmarlowen-calc flotation: "_s}
                << QString() << QString();
        }
        // Options are known per command: wall takes --Lx, bottom does not.
        QTest::newRow("unknown option")
            << QStringList{u"bottom"_s, u"--Lx"_s, u"5"_s} << 2 << QStringList() << QString()
            << u"marlowen-calc: unknown option --Lx for bottom\nTry 'marlowen-calc --help'.\n"_s;
        // One character above the limit of 32767. The length is reported before the content
        // matters, though the text consists of digits only.
        QTest::newRow("a text longer than a text box holds")
            << QStringList{u"flotation"_s, u"--H"_s, QString(32768, u'5')} << 2 << QStringList()
            << QString()
            << u"marlowen-calc: --H holds 32768 characters, more than a text box holds (32767)\n"
               "Try 'marlowen-calc --help'.\n"_s;
        // 32766 spaces and one digit make exactly 32767 characters, the longest text accepted. The
        // leading spaces do not disturb the number: 100×5×10 = 5000.
        QTest::newRow("the longest text a text box holds")
            << QStringList{u"flotation"_s, u"--show=display"_s,
                           u"--H="_s + QString(32766, u' ') + u"5"_s}
            << 0 << QStringList{u"\r\n浮力：F=A×H×γw＝100×5×10=5000KN\r\n"_s} << QString()
            << QString();
        QTest::newRow("help lists the fields with defaults")
            << QStringList{u"--help"_s} << 0
            << QStringList{u"\nmarlowen-calc bottom: "_s,
                           u"  --La"_s,
                           u"default 9\n"_s,
                           u"default 10.2\n"_s,
                           u"线荷载 q (KN/m), default 50\n"_s,
                           u"  --method    coefficients from the tables, or by plate theory for "
                           "any side ratio: table|plate, default table\n"_s,
                           u"\nmarlowen-calc crack: "_s,
                           u"  --Com_Con"_s,
                           u"default C30\n"_s,
                           u"  --Com_rein"_s,
                           u"default HRB335\n"_s,
                           u"  --D_steel"_s,
                           u"  --Distance"_s,
                           u"\nmarlowen-calc flotation: "_s,
                           u"  --Areas     底板面积 A (m2), default 100\n"_s,
                           u"  --GB2       顶板重 G2 (KN), default 2000\n"_s,
                           u"  --Com_rein  钢筋强度等级, default HRB335\n"_s,
                           u"\nmarlowen-calc design --input CASE.json [--show report|display|json]: "_s,
                           u"\n  tw          壁板厚度 hw (mm), default 400\n"_s,
                           u"\n  gamma       荷载分项系数 γ, default 1.27\n"_s}
            << QString() << QString();
    }

    void runs()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QStringList, outParts);
        QFETCH(QString, outEnd);
        QFETCH(QString, err);

        const Run run = RunCalc(args);
        QCOMPARE(run.exitCode, exitCode);
        // Standard error is compared whole, so a successful run must also print no warning.
        QCOMPARE(run.err, err);
        // A refused run must leave standard output empty, without a half-printed result.
        if (exitCode != 0)
            QCOMPARE(run.out, QString());
        // Each part is looked up on its own; their order in the output is not checked.
        for (const QString &part : outParts)
            QVERIFY2(run.out.contains(part), qPrintable(part));
        // An empty outEnd matches whatever the output ends with, so the help rows are checked by
        // their parts alone.
        QVERIFY2(run.out.endsWith(outEnd), qPrintable(run.out.right(80)));
    }

    void defaultsUnderTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("args");
        // Both locales write a decimal comma, so the default 10.2 of the bottom slab becomes 10,2
        // and must be read back that way. Two locales and four commands make eight rows.
        for (const QString &locale : {u"de_DE.UTF-8"_s, u"fr_FR.UTF-8"_s}) {
            for (const QStringList &args :
                 {QStringList{u"wall"_s, u"--type"_s, u"C"_s}, QStringList{u"bottom"_s},
                  QStringList{u"crack"_s}, QStringList{u"flotation"_s}})
                QTest::addRow("%s %s", qPrintable(locale), qPrintable(args.first()))
                    << locale << args;
        }
    }

    // A field left out takes its default as the user's locale writes it, as a fresh window does.
    void defaultsUnderTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, args);
        const Run run = RunCalc(args, locale);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY(!run.out.isEmpty());
    }

    // The example, typed under zh_CN, gives the same numbers wherever it is opened.
    void exampleUnderEveryLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("de_DE") << u"de_DE.UTF-8"_s;
        QTest::newRow("fr_FR") << u"fr_FR.UTF-8"_s;
        QTest::newRow("C") << u"C"_s;
    }

    void exampleUnderEveryLocale()
    {
        QFETCH(QString, locale);
        const QStringList args = {u"design"_s, u"--input"_s, QString::fromUtf8(MARLOWEN_EXAMPLE),
                                  u"--show=json"_s};
        // The reference run uses RunCalc()'s default, zh_CN; the second run differs from it in the
        // locale alone.
        const Run users = RunCalc(args);
        QVERIFY2(users.exitCode == 0, qPrintable(users.err));
        const Run there = RunCalc(args, locale);
        QVERIFY2(there.exitCode == 0, qPrintable(there.err));
        // Comparing parsed documents ignores spacing and key order, but each number must be equal.
        QCOMPARE(QJsonDocument::fromJson(there.out.toUtf8()),
                 QJsonDocument::fromJson(users.out.toUtf8()));
    }

    void design_data()
    {
        QTest::addColumn<QByteArray>("json"); // the case file
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out"); // a part of standard output
        QTest::addColumn<QString>("err"); // the whole of standard error, or its start

        const QByteArray wallC = R"({"wall": {"type": "C"}, "design": {}})";
        QTest::newRow("report") << wallC << QStringList() << 0
                                << u"☆配筋计算结果☆\r\n混凝土C30：fc=14.3N/mmU2；"_s << QString();
        QTest::newRow("display") << wallC << QStringList{u"--show=display"_s} << 0
                                 << u"壁板土压力 M0y2"_s << QString();
        // The default concrete C30 has fc=14.3, so 16.7 shows that the text in the case file was
        // used. A bottom slab without a wall is enough for a design.
        QTest::newRow("the design's texts from the case")
            << QByteArray(R"({"bottom": {}, "design": {"Com_Con": "C35", "tb": "600"}})")
            << QStringList{u"--show"_s, u"report"_s} << 0 << u"混凝土C35：fc=16.7N/mmU2；"_s
            << QString();
        // The design needs a wall or a bottom slab; a crack or flotation calculation gives it
        // nothing to work on.
        QTest::newRow("nothing to design")
            << QByteArray(R"({"crack": {}, "design": {}})") << QStringList() << 2 << QString()
            << u"配筋计算: 请先进行壁板或底板计算！\n"_s;
        QTest::newRow("nothing to design, json")
            << QByteArray(R"({"flotation": {}})") << QStringList{u"--show=json"_s} << 2 << QString()
            << u"配筋计算: 请先进行壁板或底板计算！\n"_s;
        QTest::newRow("a wall its own calculation refuses")
            << QByteArray(R"({"wall": {"type": "C", "Lx": "9.8", "Ly": "6.6"}, "bottom": {}})")
            << QStringList() << 2 << QString()
            << u"超出范围: 您所选择的板的类型(Ly/Lx)应在0.50→1.00范围内，请重新输入！\n"_s;
        QTest::newRow("a bottom slab its own calculation refuses")
            << QByteArray(R"({"bottom": {"La": "x"}})") << QStringList{u"--show=json"_s} << 2
            << QString() << u"输入错误: Lx的值应为数字,请检查输入是否有误！\n"_s;
        QTest::newRow("a design field refused")
            << QByteArray(R"({"bottom": {}, "design": {"gamma": "0"}})") << QStringList() << 2
            << QString() << u"输入错误: 荷载分项系数应在1.0至2.0之间,请检查输入是否有误！\n"_s;
        // The help shows hw as the symbol of the field tw. The case file must use the field's key,
        // so hw is unknown.
        QTest::newRow("a design field unknown")
            << QByteArray(R"({"bottom": {}, "design": {"hw": "400"}})") << QStringList() << 2
            << QString() << u"marlowen-calc: "_s;
        // An empty case makes design() leave out --input altogether.
        QTest::newRow("without its input")
            << QByteArray() << QStringList() << 2 << QString()
            << u"marlowen-calc: design needs --input CASE.json (or PROJECT.marlowen)\n"
               "Try 'marlowen-calc --help'.\n"_s;
        QTest::newRow("an unknown way to show")
            << wallC << QStringList{u"--show"_s, u"pdf"_s} << 2 << QString()
            << u"marlowen-calc: design: --show takes report, display or json\n"_s;
        // The design's fields come from the case file and are no options, although tw is a valid
        // key there.
        QTest::newRow("an unknown argument")
            << wallC << QStringList{u"--tw"_s, u"400"_s} << 2 << QString()
            << u"marlowen-calc: design: unknown argument '--tw'\n"_s;
    }

    // marlowen-calc design --input CASE.json [--show report|display|json]
    void design()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        if (!json.isEmpty())
            args.prepend(u"--input="_s + write(u"case.json"_s, json));
        const Run run = RunCalc(QStringList{u"design"_s} + args);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.startsWith(err), qPrintable(run.err));
        // The rows that expect a refusal end here. Messages that start with the program's name may
        // go on after the expected part, so their start is enough; the others must match to the
        // last character.
        if (exitCode != 0 || !err.isEmpty()) {
            QCOMPARE(run.out, QString());
            if (!err.startsWith(u"marlowen-calc: "_s))
                QCOMPARE(run.err, err);
            return;
        }
        QVERIFY2(run.out.contains(out), qPrintable(run.out.left(200)));
    }

    void designJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("sectionRows"); // rows of status "section"
        QTest::newRow("type C wall and bottom slab")
            << QByteArray(R"({"wall": {"type": "C"}, "bottom": {}, "design": {}})") << 18 << 0;
        // At 60 mm instead of the default 400, 14 of the 18 rows get the status "section"; the
        // other 4 still carry bar numbers.
        QTest::newRow("a wall too thin for its moments")
            << QByteArray(R"({"wall": {"type": "C"}, "bottom": {}, "design": {"tw": "60"}})") << 18
            << 14;
    }

    // --show json: one object with the numbers at full precision, as the design computes them.
    void designJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, rows);
        QFETCH(int, sectionRows);
        const QString input = write(u"case.json"_s, json);
        const Run run = RunCalc({u"design"_s, u"--input"_s, input, u"--show"_s, u"json"_s});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // The object is printed on a single line, closed by the only line break.
        QCOMPARE(run.out.count(u'\n'), 1);
        QJsonParseError error;
        const QJsonDocument printed = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QVERIFY(printed.isObject());

        const ProjectData data = *ReadProjectFile(input);
        // The second computation reads the same file and calls the calculation directly. Its
        // fields are the texts of the last entry in data.calculated, and the whole list is the
        // context.
        const Computed<QJsonObject> design = FindCalculation(u"design")->json(
            ContextOf(data.calculated.last().texts, data.calculated));
        QVERIFY(design);
        // The numbers are compared exactly, so rounding them for print would fail here.
        QCOMPARE(printed.object(), *design);

        const QJsonObject root = printed.object();
        QCOMPARE(Sorted(root.keys()), Sorted({u"materials"_s, u"rows"_s}));
        QCOMPARE(Sorted(root[u"materials"_s].toObject().keys()), Sorted(kMaterialKeys));
        QCOMPARE(root[u"materials"_s][u"fc"_s].toDouble(), 14.3);
        const QJsonArray list = root[u"rows"_s].toArray();
        QCOMPARE(list.size(), rows);
        int sections = 0;
        for (const QJsonValue value : list) {
            const QJsonObject row = value.toObject();
            // Checked before the loop below: a missing key would read as undefined, which isNull()
            // does not count as null.
            QCOMPARE(Sorted(row.keys()), Sorted(kRowKeys));
            const bool section = row[u"status"_s] == u"section"_s;
            sections += section;
            // The bar numbers are null exactly when the status is "section": null in any other row
            // fails, and so does a number in such a row.
            for (const QString &key : kBarKeys)
                QCOMPARE(row[key].isNull(), section);
        }
        QCOMPARE(sections, sectionRows);
        // The order of rows counts as well: the wall's earth case comes first, the slab's M0y
        // last.
        QCOMPARE(list.first()[u"element"_s].toString(), u"wall"_s);
        QCOMPARE(list.first()[u"case"_s].toString(), u"earth"_s);
        QCOMPARE(list.first()[u"name"_s].toString(), u"Mx"_s);
        QCOMPARE(list.last()[u"element"_s].toString(), u"bottom"_s);
        QCOMPARE(list.last()[u"case"_s].toString(), u"slab"_s);
        QCOMPARE(list.last()[u"name"_s].toString(), u"M0y"_s);
        QCOMPARE(list.last()[u"face"_s].toString(), u"bottom"_s);
    }

    void wallTypeALine27()
    {
        const Run run =
            RunCalc({u"wall"_s, u"--type"_s, u"A"_s, u"--Lx"_s, u"5"_s, u"--Ly"_s, u"5"_s});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split(u"\r\n"_s);
        // Keeps the index 26 below within the list, and makes sure that the 27th line is closed by
        // a line break.
        QVERIFY(lines.size() > 27);
        QCOMPARE(lines[26], u"(Pb-Pa)×LDxU2=1,779.17KN-m"_s);
        QCOMPARE(lines[0], u"☆壁板计算："_s);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include below supplies
// the meta-object code of a Q_OBJECT class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
