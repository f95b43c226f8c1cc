// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project/jsontext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A continuation byte of a UTF-8 sequence: no character starts there.
bool IsContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The index of the quote that closes the string starting at `open`.
qsizetype EndOfString(const QByteArray &json, qsizetype open)
{
    qsizetype i = open + 1;
    while (i < json.size() && json[i] != '"')
        i += json[i] == '\\' ? 2 : 1;
    return i;
}

// The text of a string token, quotes included, with its escapes resolved.
QString StringValue(QByteArrayView token)
{
    if (!token.contains('\\'))
        return QString::fromUtf8(token.sliced(1, token.size() - 2));
    // The escapes are rare in keys; the JSON reader itself resolves them.
    QByteArray list = "[";
    list.append(token).append(']');
    return QJsonDocument::fromJson(list).array().at(0).toString();
}

QString Joined(const QString &path, const QString &key)
{
    return path.isEmpty() ? key : path + u'.' + key;
}

struct Container
{
    bool object = false;
    QString path; // the keys leading to it
    QSet<QString> keys;
    bool expectingKey = false;
    QString lastKey;
};

} // namespace

TextPosition PositionOf(const QByteArray &utf8, qsizetype offset)
{
    offset = std::clamp<qsizetype>(offset, 0, utf8.size());
    TextPosition position;
    // A byte order mark is no character of the first line.
    for (qsizetype i = utf8.startsWith("\xEF\xBB\xBF") ? 3 : 0; i < offset; ++i) {
        if (utf8[i] == '\n') {
            ++position.line;
            position.column = 1;
        } else if (!IsContinuation(utf8[i])) {
            ++position.column;
        }
    }
    return position;
}

std::optional<QString> FirstDuplicateKey(const QByteArray &json)
{
    QList<Container> open;
    for (qsizetype i = 0; i < json.size(); ++i) {
        switch (json[i]) {
        case '{':
        case '[': {
            QString path;
            if (!open.isEmpty())
                path = open.last().object ? Joined(open.last().path, open.last().lastKey)
                                          : open.last().path;
            open.append({json[i] == '{', path, {}, json[i] == '{', {}});
            break;
        }
        case '}':
        case ']':
            if (!open.isEmpty())
                open.removeLast();
            break;
        case ',':
            if (!open.isEmpty() && open.last().object)
                open.last().expectingKey = true;
            break;
        case '"': {
            const qsizetype end = EndOfString(json, i);
            if (!open.isEmpty() && open.last().expectingKey) {
                Container &object = open.last();
                object.lastKey = StringValue(QByteArrayView(json).sliced(i, end + 1 - i));
                object.expectingKey = false;
                if (object.keys.contains(object.lastKey))
                    return Joined(object.path, object.lastKey);
                object.keys.insert(object.lastKey);
            }
            i = end;
            break;
        }
        default:
            break;
        }
    }
    return std::nullopt;
}
