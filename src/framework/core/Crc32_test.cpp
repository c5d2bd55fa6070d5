#include "framework/core/Crc32.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Crc32, StandardCheckValues) {
    EXPECT_EQ(Nutil::Crc32(QByteArray("123456789")), 0xCBF43926U);
    EXPECT_EQ(Nutil::Crc32(QByteArray()), 0U);
    EXPECT_EQ(Nutil::Crc32(u"The quick brown fox jumps over the lazy dog"_s), 0x414FA339U);
    // A value with the top bit set stays unsigned.
    EXPECT_GT(Nutil::Crc32(QByteArray("123456789")), 0x7FFFFFFFU);
    EXPECT_EQ(QString::number(Nutil::Crc32(QByteArray("123456789"))), u"3421780262"_s);
    // Texts are taken as UTF-8.
    EXPECT_EQ(Nutil::Crc32(u"ação"_s), Nutil::Crc32(u"ação"_s.toUtf8()));
}

}  // namespace
