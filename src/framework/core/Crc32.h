#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace Nutil {

// The standard CRC-32 (ISO-HDLC, as zlib and PNG compute it) of the bytes.
quint32 Crc32(const QByteArray& bytes);
// Of the text's UTF-8 bytes (its ASCII bytes for an ASCII text).
quint32 Crc32(const QString& text);

}  // namespace Nutil
