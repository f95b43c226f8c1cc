#include "cli/output.h"

#include <QByteArray>

using namespace Qt::StringLiterals;

void Write(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

void WriteRefusal(const QList<Message> &boxes)
{
    for (const Message &box : boxes)
        Write(stderr, box.title + u": "_s + box.text + u"\n"_s);
}

int UsageError(const QString &problem)
{
    Write(stderr, u"marlowen-calc: "_s + problem + u"\nTry 'marlowen-calc --help'.\n"_s);
    return kRefused;
}
