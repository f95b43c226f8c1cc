// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project/projectfile.h"

#include "kernel/atomicfile.h"
#include "kernel/regularfile.h"
#include "project/jsontext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Turns the bytes of a JSON file into ProjectData and writes ProjectData back as JSON.
// ParseProject checks size, encoding, syntax, repeated keys and number locale in that order; the
// "format" key then decides between ReadProject, which passes over keys it does not know, and
// ReadCase, which refuses them. Both lay the given texts over NewProjectData and rebuild the
// report's runs through CurrentRun, and Relocalise converts the result at the end. The first fault
// stops the reading and travels up as a message. ProjectJson relies on the same CurrentRun: a run
// is written out in full only when CurrentRun would not rebuild it.
const QString kFormatKey = u"format"_s;
const QString kVersionKey = u"version"_s;
const QString kBoundaryKey = u"boundaryType"_s;
const QString kCalculatedKey = u"calculated"_s;
const QString kOutdatedKey = u"outdated"_s;
const QString kReportInputsKey = u"reportInputs"_s;
const QString kInfoKey = u"info"_s;
const QString kNumberLocaleKey = u"numberLocale"_s;
// The number format of a file that does not name one: that of the program's users.
const QString kUsersNumberLocale = u"zh_CN"_s;

// Ties a key under "info" to the member that holds its text. ReadInfo and ProjectJson both walk
// the table below, so a new row is read and written alike.
struct InfoKey
{
    const char16_t *key;
    QString ProjectInfo::*text;
};
constexpr InfoKey kInfoKeys[] = {
    {u"projectName", &ProjectInfo::name},
    {u"designer", &ProjectInfo::designer},
    {u"checker", &ProjectInfo::checker},
    {u"reviewer", &ProjectInfo::reviewer},
};

// The faults of a file, each said after the file's name.
constexpr char16_t kFault[] = u"%1：%2";
constexpr char16_t kCannotRead[] = u"无法读取文件：%1";
constexpr char16_t kNotRegular[] = u"不是普通文件";
constexpr char16_t kTooLarge[] = u"文件过大，工程文件不能大于1 MiB";
constexpr char16_t kNotUtf8[] = u"不是UTF-8编码的文本文件";
constexpr char16_t kNotJson[] = u"不是有效的JSON文件：第%1行第%2列，%3";
constexpr char16_t kDuplicateKey[] = u"键“%1”出现了两次";
constexpr char16_t kNotObject[] = u"不是Marlowen工程文件：文件应为一个JSON对象";
constexpr char16_t kNotProject[] = u"不是Marlowen工程文件";
constexpr char16_t kNewer[] =
    u"由较新版本的Marlowen保存（文件格式版本%1），本程序只能打开版本%2及以前的工程文件";
constexpr char16_t kBadVersion[] = u"“version”应为正整数";
constexpr char16_t kWrongType[] = u"“%1”应为%2，而不是%3";
constexpr char16_t kTooLong[] = u"“%1”的文本有%2个字符，超过了文本框最多可容纳的%3个字符";
constexpr char16_t kBadBoundary[] = u"“boundaryType”应为数字1、2或3";
constexpr char16_t kNotAChoice[] = u"“%1”应为%2之一";
constexpr char16_t kRequired[] = u"缺少“%1”（%2之一）";
constexpr char16_t kUnknownKey[] = u"未知的键“%1”（可用的键：%2）";
constexpr char16_t kUnknownField[] = u"“%1”中未知的字段“%2”（其字段：%3）";
constexpr char16_t kUnknownCalculation[] = u"“%1”中未知的计算“%2”（可用的计算：%3）";
constexpr char16_t kRepeatedCalculation[] = u"“%1”中的计算“%2”出现了两次";
constexpr char16_t kBadLocale[] = u"“numberLocale”应为区域的名称，如zh_CN或de_DE";

constexpr char16_t kObject[] = u"对象";
constexpr char16_t kList[] = u"列表";
constexpr char16_t kText[] = u"文本";
constexpr char16_t kNumber[] = u"数字";

struct ParseErrorText
{
    QJsonParseError::ParseError error;
    const char16_t *text;
};
constexpr char16_t kBadSyntax[] = u"格式错误";
constexpr ParseErrorText kParseErrors[] = {
    {QJsonParseError::UnterminatedObject, u"对象缺少结尾的“}”"},
    {QJsonParseError::MissingNameSeparator, u"键后缺少“:”"},
    {QJsonParseError::UnterminatedArray, u"列表缺少结尾的“]”"},
    {QJsonParseError::MissingValueSeparator, u"值之间缺少“,”"},
    {QJsonParseError::IllegalValue, u"无效的值"},
    {QJsonParseError::TerminationByNumber, u"数字之后文件意外结束"},
    {QJsonParseError::IllegalNumber, u"无效的数字"},
    {QJsonParseError::IllegalEscapeSequence, u"无效的转义序列"},
    {QJsonParseError::IllegalUTF8String, u"文本中有无效的UTF-8字符"},
    {QJsonParseError::UnterminatedString, u"文本缺少结尾的引号"},
    {QJsonParseError::MissingObject, u"应为对象"},
    {QJsonParseError::DeepNesting, u"嵌套过深"},
    {QJsonParseError::DocumentTooLarge, u"文件过大"},
    {QJsonParseError::GarbageAtEnd, u"结尾有多余的内容"},
};

QString ParseErrorReason(QJsonParseError::ParseError error)
{
    // An error the table does not list gets the general syntax message, so the search may end
    // without a match.
    const auto known = std::ranges::find(kParseErrors, error, &ParseErrorText::error);
    return QString::fromUtf16(known == std::end(kParseErrors) ? kBadSyntax : known->text);
}

QString KindOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return u"null"_s;
    case QJsonValue::Bool:
        return u"true或false"_s;
    case QJsonValue::Double:
        return QString::fromUtf16(kNumber);
    case QJsonValue::String:
        return QString::fromUtf16(kText);
    case QJsonValue::Array:
        return QString::fromUtf16(kList);
    case QJsonValue::Object:
    // Undefined would mean a missing key; the callers here pass values they have already found, so
    // in practice this branch names an object.
    case QJsonValue::Undefined:
        break;
    }
    return QString::fromUtf16(kObject);
}

QString WrongType(const QString &key, const char16_t *expected, const QJsonValue &value)
{
    // All the texts go into one arg() call, which fills the places together: a key from the file
    // that itself contains "%2" is not taken for a place to fill.
    return QString::fromUtf16(kWrongType).arg(key, QString::fromUtf16(expected), KindOf(value));
}

QString Joined(const QString &path, const QString &key)
{
    return path + u'.' + key;
}

// Checked ahead of the JSON parser so that a file in another encoding is reported as such and not
// as a syntax error at some line and column.
bool IsUtf8(const QByteArray &bytes)
{
    // Stateless: a sequence cut off at the end is a fault too. The decoder decodes only when
    // its text is taken.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = decoder(bytes);
    return !decoder.hasError();
}

// The text of a value; the fault when it is no text or longer than a text box holds.
Expected<QString> ReadText(const QJsonValue &value, const QString &key)
{
    if (!value.isString())
        return Expected<QString>::Failed(WrongType(key, kText, value));
    const QString text = value.toString();
    // The size counts UTF-16 units, so a character outside the basic plane counts as two towards
    // the limit and in the message.
    if (text.size() > kMaxFieldTextLength)
        return Expected<QString>::Failed(QString::fromUtf16(kTooLong).arg(
            key, QString::number(text.size()), QString::number(kMaxFieldTextLength)));
    return text;
}

Expected<BoundaryType> ReadBoundaryType(const QJsonValue &value)
{
    // A value that is no number, such as the text "1", ends in the same fault as a number that
    // matches no type.
    const std::optional<BoundaryType> read =
        value.isDouble() ? BoundaryTypeFromNumber(value.toDouble()) : std::nullopt;
    if (!read)
        return Expected<BoundaryType>::Failed(QString::fromUtf16(kBadBoundary));
    return *read;
}

// The field texts of a calculation under `key`. A case file (`strict`) names only fields the
// calculation has; a project file may hold others (of a newer version), which are ignored.
Expected<FieldTexts> ReadFieldTexts(const Calculation &calculation, const QJsonValue &entry,
                                    const QString &key, bool strict)
{
    if (!entry.isObject())
        return Expected<FieldTexts>::Failed(WrongType(key, kObject, entry));
    const QJsonObject fields = entry.toObject();
    FieldTexts texts;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const QString path = Joined(key, it.key());
        // A value that is no text becomes an empty string here, so the verdict on it means little
        // until isString() has been checked below.
        const QString text = it.value().toString();
        const std::optional<FieldTextFault> problem = CheckFieldText(calculation, it.key(), text);
        // Comes before the check of the value's type: a field of a newer version may hold an
        // object or a number, and a project file has to pass over it all the same.
        if (problem == FieldTextFault::UnknownField) {
            if (!strict)
                continue;
            QStringList known;
            for (const FieldSpec &f : calculation.fields)
                known.append(f.name);
            return Expected<FieldTexts>::Failed(
                QString::fromUtf16(kUnknownField).arg(key, it.key(), known.join(u", "_s)));
        }
        // Has to precede the remaining verdicts. For a listed field given as the number 3, the
        // check saw an empty text and could complain of the choice, when the real fault is the
        // type.
        if (!it.value().isString())
            return Expected<FieldTexts>::Failed(WrongType(path, kText, it.value()));
        if (problem == FieldTextFault::TooLong)
            return Expected<FieldTexts>::Failed(QString::fromUtf16(kTooLong).arg(
                path, QString::number(text.size()), QString::number(kMaxFieldTextLength)));
        if (problem == FieldTextFault::NotListed) {
            // The search finds the field, since unknown names have been dealt with above.
            const auto field = std::ranges::find(calculation.fields, it.key(), &FieldSpec::name);
            return Expected<FieldTexts>::Failed(
                QString::fromUtf16(kNotAChoice).arg(path, field->choices.join(u"、"_s)));
        }
        texts.insert(it.key(), text);
    }
    return texts;
}

// The texts given for a calculation become its window texts; a listed field (the wall's type)
// is none of them.
void SetWindowTexts(ProjectData &data, const Calculation &calculation, const FieldTexts &given)
{
    // The entry already holds the defaults from NewProjectData, so a field the file leaves out
    // keeps its default.
    FieldTexts &texts = data.texts[calculation.name];
    for (const FieldSpec &field : calculation.fields) {
        if (!field.listed && given.contains(field.name))
            texts.insert(field.name, given.value(field.name));
    }
}

// The texts given for a calculation's listed fields, which its run takes over its window's.
FieldTexts ListedTexts(const Calculation &calculation, const FieldTexts &given)
{
    // These are the texts SetWindowTexts leaves out. The callers put them into the run after
    // CurrentRun, which would otherwise leave the default choice in place.
    FieldTexts listed;
    for (const FieldSpec &field : calculation.fields) {
        if (field.listed && given.contains(field.name))
            listed.insert(field.name, given.value(field.name));
    }
    return listed;
}

std::optional<BoundaryType> WallTypeIn(const FieldTexts &texts)
{
    return BoundaryTypeFromLetter(texts.value(kWallTypeField.toString()));
}

Expected<> ReadVersion(const QJsonObject &root)
{
    // A project file without a version is accepted and read like one of the current format.
    if (!root.contains(kVersionKey))
        return {};
    const QJsonValue version = root.value(kVersionKey);
    if (!version.isDouble())
        return Expected<>::Failed(WrongType(kVersionKey, kNumber, version));
    const double number = version.toDouble();
    // Refuses 0, -1 and 1.5. The check comes before the comparison with kProjectVersion, so a
    // large fraction is called a bad version and not a newer one.
    if (number < 1 || number != std::floor(number))
        return Expected<>::Failed(QString::fromUtf16(kBadVersion));
    if (number > kProjectVersion)
        return Expected<>::Failed(QString::fromUtf16(kNewer).arg(version.toVariant().toString(),
                                                                 QString::number(kProjectVersion)));
    return {};
}

Expected<ProjectInfo> ReadInfo(const QJsonValue &entry)
{
    if (!entry.isObject())
        return Expected<ProjectInfo>::Failed(WrongType(kInfoKey, kObject, entry));
    const QJsonObject object = entry.toObject();
    ProjectInfo info;
    // Walks the known keys and not the file's, so a missing one leaves its text empty and an
    // unfamiliar one is ignored.
    for (const InfoKey &key : kInfoKeys) {
        const QString name = QString::fromUtf16(key.key);
        if (!object.contains(name))
            continue;
        const Expected<QString> text = ReadText(object.value(name), Joined(kInfoKey, name));
        if (!text)
            return Expected<ProjectInfo>::Failed(text.fault());
        info.*key.text = *text;
    }
    return info;
}

// The names in a list of calculations ("calculated", "outdated"): each a calculation of this
// version, once.
Expected<QSet<QString>> ReadCalculationNames(const QJsonObject &root, const QString &key)
{
    using Read = Expected<QSet<QString>>;
    // A missing list reads as an empty one and is no fault.
    if (!root.contains(key))
        return QSet<QString>();
    const QJsonValue entry = root.value(key);
    if (!entry.isArray())
        return Read::Failed(WrongType(key, kList, entry));
    const QJsonArray list = entry.toArray();
    // The set drops the order of the file; ReadProject restores the report's order by walking the
    // registry.
    QSet<QString> names;
    for (qsizetype i = 0; i < list.size(); ++i) {
        // The message names the place counted from zero: a number as the third entry is reported
        // as "calculated[2]".
        if (!list.at(i).isString())
            return Read::Failed(
                WrongType(u"%1[%2]"_s.arg(key, QString::number(i)), kText, list.at(i)));
        const QString name = list.at(i).toString();
        if (!FindCalculation(name))
            return Read::Failed(QString::fromUtf16(kUnknownCalculation)
                                    .arg(key, name, CalculationNames().join(u", "_s)));
        if (names.contains(name))
            return Read::Failed(QString::fromUtf16(kRepeatedCalculation).arg(key, name));
        names.insert(name);
    }
    return names;
}

// The number format the file's texts were typed in.
Expected<QLocale> ReadNumberLocale(const QJsonObject &root)
{
    if (!root.contains(kNumberLocaleKey))
        return QLocale(kUsersNumberLocale);
    const QJsonValue entry = root.value(kNumberLocaleKey);
    if (!entry.isString())
        return Expected<QLocale>::Failed(WrongType(kNumberLocaleKey, kText, entry));
    const QLocale locale(entry.toString());
    // QLocale falls back to the C locale for a name it does not know, so a C result is accepted
    // only when the file asked for "C" by name.
    if (locale == QLocale::c() && entry.toString() != u"C")
        return Expected<QLocale>::Failed(QString::fromUtf16(kBadLocale));
    return locale;
}

// Every field text of the project as the user's locale writes numbers, so that what the windows
// show and what the report prints mean what the file meant.
void Relocalise(ProjectData &data, const QLocale &typedIn)
{
    // A default-constructed QLocale is the program's default locale, the same one ProjectJson
    // names when it writes.
    const QLocale here;
    if (SameNumberFormat(typedIn, here))
        return;
    const auto relocalise = [&](FieldTexts &texts) {
        for (QString &text : texts)
            text = RelocalisedText(text, typedIn, here);
    };
    for (FieldTexts &texts : data.texts)
        relocalise(texts);
    // The runs are converted along with the window texts. If one side stayed as typed, say "2,5"
    // against "2.5", StaleRuns would find a difference the user never made.
    for (CalculationRun &run : data.calculated)
        relocalise(run.texts);
}

// The texts each run kept under "reportInputs", by calculation.
Expected<QHash<QString, FieldTexts>> ReadReportInputs(const QJsonValue &entry)
{
    using Inputs = QHash<QString, FieldTexts>;
    if (!entry.isObject())
        return Expected<Inputs>::Failed(WrongType(kReportInputsKey, kObject, entry));
    const QJsonObject runs = entry.toObject();
    Inputs inputs;
    // Going by the registry passes over runs of calculations this version does not have. The texts
    // are read without `strict`, so unknown fields inside a run are passed over as well.
    for (const Calculation &calculation : Calculations()) {
        if (!runs.contains(calculation.name))
            continue;
        const Expected<FieldTexts> texts =
            ReadFieldTexts(calculation, runs.value(calculation.name),
                           Joined(kReportInputsKey, calculation.name), false);
        if (!texts)
            return Expected<Inputs>::Failed(texts.fault());
        inputs.insert(calculation.name, *texts);
    }
    return inputs;
}

Expected<ProjectData> ReadProject(const QJsonObject &root)
{
    using Read = Expected<ProjectData>;
    if (root.value(kFormatKey) != kProjectFormat.toString())
        return Read::Failed(QString::fromUtf16(kNotProject));
    // The version is settled before any content is read, so a newer file is reported as newer and
    // not as faulty in a key whose meaning has changed.
    if (const Expected<> version = ReadVersion(root); !version)
        return Read::Failed(version.fault());
    ProjectData data = NewProjectData();
    if (root.contains(kBoundaryKey)) {
        const Expected<BoundaryType> type = ReadBoundaryType(root.value(kBoundaryKey));
        if (!type)
            return Read::Failed(type.fault());
        data.boundaryType = *type;
    }
    // Kept apart from data.boundaryType: the selector may have moved on since the wall in the
    // report was calculated.
    std::optional<BoundaryType> wallType;
    QHash<QString, FieldTexts> listed;
    for (const Calculation &calculation : Calculations()) {
        if (!root.contains(calculation.name))
            continue;
        const Expected<FieldTexts> given =
            ReadFieldTexts(calculation, root.value(calculation.name), calculation.name, false);
        if (!given)
            return Read::Failed(given.fault());
        SetWindowTexts(data, calculation, *given);
        // SetWindowTexts drops the listed fields, so they are set aside here for the runs built at
        // the end.
        listed.insert(calculation.name, ListedTexts(calculation, *given));
        if (calculation.name == kWallCalculation)
            wallType = WallTypeIn(*given);
    }
    if (root.contains(kInfoKey)) {
        const Expected<ProjectInfo> info = ReadInfo(root.value(kInfoKey));
        if (!info)
            return Read::Failed(info.fault());
        data.info = *info;
    }
    QHash<QString, FieldTexts> reportInputs;
    if (root.contains(kReportInputsKey)) {
        const Expected<QHash<QString, FieldTexts>> read =
            ReadReportInputs(root.value(kReportInputsKey));
        if (!read)
            return Read::Failed(read.fault());
        reportInputs = *read;
    }
    const Expected<QSet<QString>> calculated = ReadCalculationNames(root, kCalculatedKey);
    if (!calculated)
        return Read::Failed(calculated.fault());
    const Expected<QSet<QString>> outdated = ReadCalculationNames(root, kOutdatedKey);
    if (!outdated)
        return Read::Failed(outdated.fault());

    // A run is made of the window texts, or of the window defaults under the texts it kept;
    // the wall's of the type in the file.
    const ProjectData defaults = NewProjectData();
    for (const Calculation &calculation : Calculations()) {
        // A result is either in the report or out of date.
        if (outdated->contains(calculation.name) && !calculated->contains(calculation.name))
            data.outdated.append(calculation.name);
        if (!calculated->contains(calculation.name))
            continue;
        const auto kept = reportInputs.constFind(calculation.name);
        // With kept texts the base is the defaults, not the window's texts: a field the kept texts
        // lack then falls back to its default and does not pick up something typed after the run.
        ProjectData source = kept == reportInputs.constEnd() ? data : defaults;
        source.boundaryType = wallType.value_or(data.boundaryType);
        CalculationRun run = CurrentRun(source, calculation.name);
        // Later inserts overwrite earlier ones, so the order sets the rank: CurrentRun's texts
        // first, then the file's listed choices, then what the run itself kept.
        run.texts.insert(listed.value(calculation.name));
        if (kept != reportInputs.constEnd())
            run.texts.insert(*kept);
        data.calculated.append(run);
    }
    return data;
}

Expected<ProjectData> ReadCase(const QJsonObject &root)
{
    using Read = Expected<ProjectData>;
    ProjectData data = NewProjectData();
    // Left empty until the key is met, so that a missing "boundaryType" can be told from one that
    // names type A.
    std::optional<BoundaryType> boundaryType;
    QHash<QString, FieldTexts> given;
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() == kNumberLocaleKey)
            continue; // read before
        if (it.key() == kBoundaryKey) {
            const Expected<BoundaryType> type = ReadBoundaryType(it.value());
            if (!type)
                return Read::Failed(type.fault());
            boundaryType = *type;
            continue;
        }
        const Calculation *calculation = FindCalculation(it.key());
        if (!calculation)
            return Read::Failed(
                QString::fromUtf16(kUnknownKey)
                    .arg(it.key(),
                         (CalculationNames() << kBoundaryKey << kNumberLocaleKey).join(u", "_s)));
        const Expected<FieldTexts> texts = ReadFieldTexts(*calculation, it.value(), it.key(), true);
        if (!texts)
            return Read::Failed(texts.fault());
        for (const FieldSpec &field : calculation->fields) {
            // A case has no default to fall back on for such a field, so leaving it out is a
            // fault; ReadProject makes no such demand.
            if (IsRequired(field) && !texts->contains(field.name))
                return Read::Failed(QString::fromUtf16(kRequired).arg(Joined(it.key(), field.name),
                                                                      field.choices.join(u"、"_s)));
        }
        given.insert(it.key(), *texts);
    }

    const std::optional<BoundaryType> wallType =
        WallTypeIn(given.value(kWallCalculation.toString()));
    // The explicit key comes first, then the wall's own type, then A. With "boundaryType" 2 beside
    // a wall of type "A", the selector follows the 2 while the wall's run below still takes A.
    data.boundaryType = boundaryType.value_or(wallType.value_or(BoundaryType::A));
    for (const Calculation &calculation : Calculations()) {
        if (given.contains(calculation.name))
            SetWindowTexts(data, calculation, given.value(calculation.name));
    }
    // Every calculation of a case runs, in the report's order; the wall of its own type.
    for (const Calculation &calculation : Calculations()) {
        if (!given.contains(calculation.name))
            continue;
        // The wall's type is set on a copy, so the selector's type in `data` stays as decided
        // above.
        ProjectData source = data;
        source.boundaryType = wallType.value_or(data.boundaryType);
        CalculationRun run = CurrentRun(source, calculation.name);
        run.texts.insert(ListedTexts(calculation, given.value(calculation.name)));
        data.calculated.append(run);
    }
    return data;
}

} // namespace

Expected<ProjectData> ParseProject(const QByteArray &bytes, const QString &fileName)
{
    const auto fault = [&](const QString &text) {
        return Expected<ProjectData>::Failed(QString::fromUtf16(kFault).arg(fileName, text));
    };
    // Repeats the limit of ReadProjectBytes because the bytes may reach this function without
    // having come through it.
    if (bytes.size() > kMaxProjectFileBytes)
        return fault(QString::fromUtf16(kTooLarge));
    if (!IsUtf8(bytes))
        return fault(QString::fromUtf16(kNotUtf8));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        // The parser gives a byte offset; the message needs the line and column that a text editor
        // shows.
        const TextPosition at = PositionOf(bytes, error.offset);
        return fault(QString::fromUtf16(kNotJson).arg(
            QString::number(at.line), QString::number(at.column), ParseErrorReason(error.error)));
    }
    // QJsonDocument keeps one value for a repeated key and gives no error, so the raw bytes are
    // searched. This runs after a successful parse, so the search works on well-formed JSON.
    if (const std::optional<QString> key = FirstDuplicateKey(bytes))
        return fault(QString::fromUtf16(kDuplicateKey).arg(*key));
    if (!document.isObject())
        return fault(QString::fromUtf16(kNotObject));

    const QJsonObject root = document.object();
    // Read here because both kinds of file may carry the key; ReadCase then skips it.
    const Expected<QLocale> typedIn = ReadNumberLocale(root);
    if (!typedIn)
        return fault(typedIn.fault());
    Expected<ProjectData> read = root.contains(kFormatKey) ? ReadProject(root) : ReadCase(root);
    if (!read)
        return fault(read.fault());
    // Moves the data out of `read`, which must not be used after this line.
    ProjectData data = *std::move(read);
    Relocalise(data, *typedIn);
    return data;
}

Expected<QByteArray> ReadProjectBytes(const QString &path)
{
    const RegularFileRead read = ReadRegularFile(path, kMaxProjectFileBytes);
    const auto fault = [&path](const QString &text) {
        return Expected<QByteArray>::Failed(QString::fromUtf16(kFault).arg(path, text));
    };
    // The switch has no default, so a compiler that warns about unhandled enumerators points here
    // when a new fault is added.
    switch (read.fault) {
    case RegularFileRead::Fault::NotRegular:
        return fault(QString::fromUtf16(kNotRegular));
    case RegularFileRead::Fault::TooLarge:
        return fault(QString::fromUtf16(kTooLarge));
    case RegularFileRead::Fault::CannotRead:
        return fault(QString::fromUtf16(kCannotRead).arg(read.reason));
    case RegularFileRead::Fault::None:
        break;
    }
    return read.bytes;
}

Expected<ProjectData> ReadProjectFile(const QString &path)
{
    const Expected<QByteArray> bytes = ReadProjectBytes(path);
    // The message already begins with the path, so it is handed on unchanged.
    if (!bytes)
        return Expected<ProjectData>::Failed(bytes.fault());
    return ParseProject(*bytes, path);
}

QJsonObject ProjectJson(const ProjectData &data)
{
    // The texts are written just as the project holds them. Naming the locale beside them lets a
    // reader with another number format convert them on opening.
    QJsonObject root{{kFormatKey, kProjectFormat.toString()},
                     {kVersionKey, kProjectVersion},
                     {kNumberLocaleKey, QLocale().name()},
                     {kBoundaryKey, BoundaryTypeNumber(data.boundaryType)}};

    // The wall's type is that of the wall calculation the report holds, so that its run reads
    // back from the window texts.
    const auto wallRun = std::ranges::find(data.calculated, kWallCalculation.toString(),
                                           &CalculationRun::calculation);
    // Only this copy takes the wall run's type; the "boundaryType" key above keeps the selector's.
    // If the selector says B and the report's wall ran as A, the file holds B there and "A" under
    // the wall's "type", and ReadProject tells the two apart again.
    ProjectData written = data;
    if (wallRun != data.calculated.end())
        written.boundaryType = WallTypeIn(wallRun->texts).value_or(data.boundaryType);

    QJsonArray calculated;
    QJsonObject reportInputs;
    for (const CalculationRun &run : data.calculated) {
        calculated.append(run.calculation);
        // Nothing more is needed for a run that CurrentRun rebuilds from the window texts. One
        // whose window was edited afterwards, or which was taken with a listed choice other than
        // the default, differs here and gets its texts stored in full.
        if (run.texts == CurrentRun(written, run.calculation).texts)
            continue;
        QJsonObject texts;
        for (auto it = run.texts.begin(); it != run.texts.end(); ++it)
            texts.insert(it.key(), it.value());
        reportInputs.insert(run.calculation, texts);
    }
    // Calculations that have not run are written too, so what was typed in their windows survives
    // saving.
    for (const Calculation &calculation : Calculations()) {
        const FieldTexts texts = CurrentRun(written, calculation.name).texts;
        QJsonObject fields;
        for (auto it = texts.begin(); it != texts.end(); ++it)
            fields.insert(it.key(), it.value());
        root.insert(calculation.name, fields);
    }
    root.insert(kCalculatedKey, calculated);
    // "outdated" and "reportInputs" appear only when they hold something, while "calculated" is
    // written even when empty; reading treats a missing one as empty.
    if (!data.outdated.isEmpty())
        root.insert(kOutdatedKey, QJsonArray::fromStringList(data.outdated));
    if (!reportInputs.isEmpty())
        root.insert(kReportInputsKey, reportInputs);

    QJsonObject info;
    for (const InfoKey &key : kInfoKeys)
        info.insert(QString::fromUtf16(key.key), data.info.*key.text);
    root.insert(kInfoKey, info);
    return root;
}

QByteArray SerializeProject(const ProjectData &data)
{
    return QJsonDocument(ProjectJson(data)).toJson();
}

Expected<> WriteProjectFile(const QString &path, const ProjectData &data)
{
    // The optional carries the reason for a failure, so an empty one means the write succeeded.
    if (std::optional<QString> reason = WriteFileAtomically(path, SerializeProject(data)))
        return Expected<>::Failed(*reason);
    return {};
}
