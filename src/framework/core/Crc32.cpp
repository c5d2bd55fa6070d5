#include "framework/core/Crc32.h"

#include <zlib.h>

namespace Nutil {

quint32 Crc32(const QByteArray& bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    const auto* data = reinterpret_cast<const Bytef*>(bytes.constData());
    qsizetype remaining = bytes.size();
    // zlib takes the length as uInt: feed very large buffers in pieces.
    while (remaining > 0) {
        const uInt chunk = remaining > qsizetype(1) << 30 ? uInt(1) << 30 : static_cast<uInt>(remaining);
        crc = crc32(crc, data, chunk);
        data += chunk;
        remaining -= chunk;
    }
    return static_cast<quint32>(crc);
}

quint32 Crc32(const QString& text) {
    return Crc32(text.toUtf8());
}

}  // namespace Nutil
