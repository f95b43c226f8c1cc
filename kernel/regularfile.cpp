// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kernel/regularfile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

RegularFileRead Failed(int error)
{
    return {RegularFileRead::Fault::CannotRead, qt_error_string(error), {}};
}

} // namespace

RegularFileRead ReadRegularFile(const QString &path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    // A socket cannot be opened at all: the kind of file is told before opening.
    struct stat status;
    if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return {RegularFileRead::Fault::NotRegular, {}, {}};
    // Not blocking, should a FIFO have taken the file's place since; checked again once open.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Failed(errno);
    const bool known = ::fstat(fd, &status) == 0;
    const int error = errno;
    if (!known || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return known ? RegularFileRead{RegularFileRead::Fault::NotRegular, {}, {}} : Failed(error);
    }
    // O_NONBLOCK means nothing to a regular file: it is read as any other.
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {RegularFileRead::Fault::CannotRead, file.errorString(), {}};
    }
    if (status.st_size > maxBytes)
        return {RegularFileRead::Fault::TooLarge, {}, {}};
    // One byte more than allowed tells a file that grew past the limit meanwhile.
    RegularFileRead read;
    read.bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {RegularFileRead::Fault::CannotRead, file.errorString(), {}};
    if (read.bytes.size() > maxBytes)
        return {RegularFileRead::Fault::TooLarge, {}, {}};
    return read;
}
