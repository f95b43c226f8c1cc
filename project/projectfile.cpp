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

const QString kFormatKey = u"format"_s;
const QString kVersionKey = u"version"_s;
const QString kBoundaryKey = u"boundaryType"_s;
const QString kCalculatedKey = u"calculated"_s;
const QString kOutdatedKey = u"outdated"_s;
const QString kReportInputsKey = u"reportInputs"_s;
const QString kInfoKey = u"info"_s;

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
    case QJsonValue::Undefined:
        break;
    }
    return QString::fromUtf16(kObject);
}

QString WrongType(const QString &key, const char16_t *expected, const QJsonValue &value)
{
    return QString::fromUtf16(kWrongType).arg(key, QString::fromUtf16(expected), KindOf(value));
}

QString Joined(const QString &path, const QString &key)
{
    return path + u'.' + key;
}

bool IsUtf8(const QByteArray &bytes)
{
    // Stateless: a sequence cut off at the end is a fault too. The decoder decodes only when
    // its text is taken.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = decoder(bytes);
    return !decoder.hasError();
}

// The text of a value; the fault when it is no text or longer than a text box holds.
QString ReadText(const QJsonValue &value, const QString &key, QString &text)
{
    if (!value.isString())
        return WrongType(key, kText, value);
    text = value.toString();
    if (text.size() > kMaxFieldTextLength)
        return QString::fromUtf16(kTooLong).arg(key, QString::number(text.size()),
                                                QString::number(kMaxFieldTextLength));
    return {};
}

QString ReadBoundaryType(const QJsonValue &value, BoundaryType &type)
{
    const std::optional<BoundaryType> read =
        value.isDouble() ? BoundaryTypeFromNumber(value.toDouble()) : std::nullopt;
    if (!read)
        return QString::fromUtf16(kBadBoundary);
    type = *read;
    return {};
}

// The field texts of a calculation under `key`. A case file (`strict`) names only fields the
// calculation has; a project file may hold others (of a newer version), which are ignored.
QString ReadFieldTexts(const Calculation &calculation, const QJsonValue &entry, const QString &key,
                       bool strict, FieldTexts &texts)
{
    if (!entry.isObject())
        return WrongType(key, kObject, entry);
    const QJsonObject fields = entry.toObject();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const auto field = std::ranges::find(calculation.fields, it.key(), &FieldHelp::name);
        if (field == calculation.fields.end()) {
            if (!strict)
                continue;
            QStringList known;
            for (const FieldHelp &f : calculation.fields)
                known.append(f.name);
            return QString::fromUtf16(kUnknownField).arg(key, it.key(), known.join(u", "_s));
        }
        QString text;
        if (QString fault = ReadText(it.value(), Joined(key, it.key()), text); !fault.isEmpty())
            return fault;
        if (!field->choices.isEmpty() && !field->choices.contains(text))
            return QString::fromUtf16(kNotAChoice)
                .arg(Joined(key, it.key()), field->choices.join(u"、"_s));
        texts.insert(it.key(), text);
    }
    return {};
}

// The texts given for a calculation become its window texts; the wall's type is none of them.
void SetWindowTexts(ProjectData &data, const QString &calculation, const FieldTexts &given)
{
    FieldTexts &texts = data.texts[calculation];
    for (auto it = given.begin(); it != given.end(); ++it) {
        if (it.key() != kWallTypeField)
            texts.insert(it.key(), it.value());
    }
}

std::optional<BoundaryType> WallTypeIn(const FieldTexts &texts)
{
    return BoundaryTypeFromLetter(texts.value(kWallTypeField.toString()));
}

QString ReadVersion(const QJsonObject &root)
{
    if (!root.contains(kVersionKey))
        return {};
    const QJsonValue version = root.value(kVersionKey);
    if (!version.isDouble())
        return WrongType(kVersionKey, kNumber, version);
    const double number = version.toDouble();
    if (number < 1 || number != std::floor(number))
        return QString::fromUtf16(kBadVersion);
    if (number > kProjectVersion)
        return QString::fromUtf16(kNewer).arg(version.toVariant().toString(),
                                              QString::number(kProjectVersion));
    return {};
}

QString ReadInfo(const QJsonValue &entry, ProjectInfo &info)
{
    if (!entry.isObject())
        return WrongType(kInfoKey, kObject, entry);
    const QJsonObject object = entry.toObject();
    for (const InfoKey &key : kInfoKeys) {
        const QString name = QString::fromUtf16(key.key);
        if (!object.contains(name))
            continue;
        if (QString fault = ReadText(object.value(name), Joined(kInfoKey, name), info.*key.text);
            !fault.isEmpty())
            return fault;
    }
    return {};
}

// The names in a list of calculations ("calculated", "outdated"), those this version does not
// know among them.
QString ReadCalculationNames(const QJsonObject &root, const QString &key, QSet<QString> &names)
{
    if (!root.contains(key))
        return {};
    const QJsonValue entry = root.value(key);
    if (!entry.isArray())
        return WrongType(key, kList, entry);
    const QJsonArray list = entry.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!list.at(i).isString())
            return WrongType(u"%1[%2]"_s.arg(key, QString::number(i)), kText, list.at(i));
        names.insert(list.at(i).toString());
    }
    return {};
}

// The texts each run kept under "reportInputs", by calculation.
QString ReadReportInputs(const QJsonValue &entry, QHash<QString, FieldTexts> &inputs)
{
    if (!entry.isObject())
        return WrongType(kReportInputsKey, kObject, entry);
    const QJsonObject runs = entry.toObject();
    for (const Calculation &calculation : Calculations()) {
        if (!runs.contains(calculation.name))
            continue;
        FieldTexts texts;
        if (QString fault =
                ReadFieldTexts(calculation, runs.value(calculation.name),
                               Joined(kReportInputsKey, calculation.name), false, texts);
            !fault.isEmpty())
            return fault;
        inputs.insert(calculation.name, texts);
    }
    return {};
}

QString ReadProject(const QJsonObject &root, ProjectData &data)
{
    if (root.value(kFormatKey) != kProjectFormat.toString())
        return QString::fromUtf16(kNotProject);
    if (QString fault = ReadVersion(root); !fault.isEmpty())
        return fault;
    if (root.contains(kBoundaryKey)) {
        if (QString fault = ReadBoundaryType(root.value(kBoundaryKey), data.boundaryType);
            !fault.isEmpty())
            return fault;
    }
    std::optional<BoundaryType> wallType;
    for (const Calculation &calculation : Calculations()) {
        if (!root.contains(calculation.name))
            continue;
        FieldTexts given;
        if (QString fault = ReadFieldTexts(calculation, root.value(calculation.name),
                                           calculation.name, false, given);
            !fault.isEmpty())
            return fault;
        SetWindowTexts(data, calculation.name, given);
        if (calculation.name == kWallCalculation)
            wallType = WallTypeIn(given);
    }
    if (root.contains(kInfoKey)) {
        if (QString fault = ReadInfo(root.value(kInfoKey), data.info); !fault.isEmpty())
            return fault;
    }
    QHash<QString, FieldTexts> reportInputs;
    if (root.contains(kReportInputsKey)) {
        if (QString fault = ReadReportInputs(root.value(kReportInputsKey), reportInputs);
            !fault.isEmpty())
            return fault;
    }
    QSet<QString> calculated;
    if (QString fault = ReadCalculationNames(root, kCalculatedKey, calculated); !fault.isEmpty())
        return fault;
    QSet<QString> outdated;
    if (QString fault = ReadCalculationNames(root, kOutdatedKey, outdated); !fault.isEmpty())
        return fault;

    // A run is made of the window texts, or of the window defaults under the texts it kept;
    // the wall's of the type in the file.
    const ProjectData defaults = NewProjectData();
    for (const Calculation &calculation : Calculations()) {
        // A result is either in the report or out of date.
        if (outdated.contains(calculation.name) && !calculated.contains(calculation.name))
            data.outdated.append(calculation.name);
        if (!calculated.contains(calculation.name))
            continue;
        const auto kept = reportInputs.constFind(calculation.name);
        ProjectData source = kept == reportInputs.constEnd() ? data : defaults;
        source.boundaryType = wallType.value_or(data.boundaryType);
        CalculationRun run = CurrentRun(source, calculation.name);
        if (kept != reportInputs.constEnd())
            run.texts.insert(*kept);
        data.calculated.append(run);
    }
    return {};
}

QString ReadCase(const QJsonObject &root, ProjectData &data)
{
    std::optional<BoundaryType> boundaryType;
    QHash<QString, FieldTexts> given;
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() == kBoundaryKey) {
            BoundaryType type;
            if (QString fault = ReadBoundaryType(it.value(), type); !fault.isEmpty())
                return fault;
            boundaryType = type;
            continue;
        }
        const Calculation *calculation = FindCalculation(it.key());
        if (!calculation)
            return QString::fromUtf16(kUnknownKey)
                .arg(it.key(), (CalculationNames() << kBoundaryKey).join(u", "_s));
        FieldTexts texts;
        if (QString fault = ReadFieldTexts(*calculation, it.value(), it.key(), true, texts);
            !fault.isEmpty())
            return fault;
        for (const FieldHelp &field : calculation->fields) {
            if (!field.choices.isEmpty() && !texts.contains(field.name))
                return QString::fromUtf16(kRequired).arg(Joined(it.key(), field.name),
                                                         field.choices.join(u"、"_s));
        }
        given.insert(it.key(), texts);
    }

    const std::optional<BoundaryType> wallType =
        WallTypeIn(given.value(kWallCalculation.toString()));
    data.boundaryType = boundaryType.value_or(wallType.value_or(BoundaryType::A));
    for (const Calculation &calculation : Calculations()) {
        if (given.contains(calculation.name))
            SetWindowTexts(data, calculation.name, given.value(calculation.name));
    }
    // Every calculation of a case runs, in the report's order; the wall of its own type.
    for (const Calculation &calculation : Calculations()) {
        if (!given.contains(calculation.name))
            continue;
        ProjectData source = data;
        source.boundaryType = wallType.value_or(data.boundaryType);
        data.calculated.append(CurrentRun(source, calculation.name));
    }
    return {};
}

} // namespace

std::variant<ProjectData, QString> ParseProject(const QByteArray &bytes, const QString &fileName)
{
    const auto fault = [&](const QString &text) {
        return std::variant<ProjectData, QString>(QString::fromUtf16(kFault).arg(fileName, text));
    };
    if (bytes.size() > kMaxProjectFileBytes)
        return fault(QString::fromUtf16(kTooLarge));
    if (!IsUtf8(bytes))
        return fault(QString::fromUtf16(kNotUtf8));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        const TextPosition at = PositionOf(bytes, error.offset);
        return fault(QString::fromUtf16(kNotJson).arg(
            QString::number(at.line), QString::number(at.column), ParseErrorReason(error.error)));
    }
    if (const std::optional<QString> key = FirstDuplicateKey(bytes))
        return fault(QString::fromUtf16(kDuplicateKey).arg(*key));
    if (!document.isObject())
        return fault(QString::fromUtf16(kNotObject));

    const QJsonObject root = document.object();
    ProjectData data = NewProjectData();
    const QString problem =
        root.contains(kFormatKey) ? ReadProject(root, data) : ReadCase(root, data);
    if (!problem.isEmpty())
        return fault(problem);
    return data;
}

std::variant<ProjectData, QString> ReadProjectFile(const QString &path, QByteArray *bytes)
{
    const RegularFileRead read = ReadRegularFile(path, kMaxProjectFileBytes);
    const auto fault = [&path](const QString &text) {
        return std::variant<ProjectData, QString>(QString::fromUtf16(kFault).arg(path, text));
    };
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
    if (bytes)
        *bytes = read.bytes;
    return ParseProject(read.bytes, path);
}

QJsonObject ProjectJson(const ProjectData &data)
{
    QJsonObject root{{kFormatKey, kProjectFormat.toString()},
                     {kVersionKey, kProjectVersion},
                     {kBoundaryKey, BoundaryTypeNumber(data.boundaryType)}};

    // The wall's type is that of the wall calculation the report holds, so that its run reads
    // back from the window texts.
    const auto wallRun = std::ranges::find(data.calculated, kWallCalculation.toString(),
                                           &CalculationRun::calculation);
    ProjectData written = data;
    if (wallRun != data.calculated.end())
        written.boundaryType = WallTypeIn(wallRun->texts).value_or(data.boundaryType);

    QJsonArray calculated;
    QJsonObject reportInputs;
    for (const CalculationRun &run : data.calculated) {
        calculated.append(run.calculation);
        if (run.texts == CurrentRun(written, run.calculation).texts)
            continue;
        QJsonObject texts;
        for (auto it = run.texts.begin(); it != run.texts.end(); ++it)
            texts.insert(it.key(), it.value());
        reportInputs.insert(run.calculation, texts);
    }
    for (const Calculation &calculation : Calculations()) {
        const FieldTexts texts = CurrentRun(written, calculation.name).texts;
        QJsonObject fields;
        for (auto it = texts.begin(); it != texts.end(); ++it)
            fields.insert(it.key(), it.value());
        root.insert(calculation.name, fields);
    }
    root.insert(kCalculatedKey, calculated);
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

std::optional<QString> WriteProjectFile(const QString &path, const ProjectData &data)
{
    return WriteFileAtomically(path, SerializeProject(data));
}
