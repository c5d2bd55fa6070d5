#include "framework/core/DateText.h"

#include <gtest/gtest.h>

#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

namespace {

TEST(DateText, DateToStr) {
    EXPECT_EQ(Nutil::DateToStr(QDate(2024, 1, 31)), u"31/01/2024"_s);
    EXPECT_EQ(Nutil::DateToStr(QDate(1999, 12, 5)), u"05/12/1999"_s);
    EXPECT_EQ(Nutil::DateToStr(QDate()), QString());
    EXPECT_EQ(Nutil::DateTimeToStr(QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9))), u"29/02/2024 13:05:09"_s);
    EXPECT_EQ(Nutil::DateTimeToStr(QDateTime()), QString());
}

TEST(DateText, ReadsDates) {
    struct Case {
        const char* text;
        QDate date;  // null: not a date
    };
    const Case cases[] = {
        {"31/01/2024", QDate(2024, 1, 31)},
        {"1/2/2024", QDate(2024, 2, 1)},
        {" 29/02/2024 ", QDate(2024, 2, 29)},
        {"31-01-2024", QDate(2024, 1, 31)},
        {"31.01.2024", QDate(2024, 1, 31)},
        {"31/01/24", QDate(2024, 1, 31)},
        {"31/01/49", QDate(2049, 1, 31)},
        {"31/01/50", QDate(1950, 1, 31)},
        {"2024-01-31", QDate(2024, 1, 31)},
        {"2024-01-31 10:20:30", QDate(2024, 1, 31)},
        {"2024-01-31T10:20:30.123", QDate(2024, 1, 31)},
        {"31/01/2024 10:00", QDate(2024, 1, 31)},
        {"29/02/2023", QDate()},
        {"31/04/2024", QDate()},
        {"00/01/2024", QDate()},
        {"13/13/2024", QDate()},
        {"", QDate()},
        {"hoje", QDate()},
        {"31/01/2024x", QDate()},
        {"31012024", QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        QDate date;
        EXPECT_EQ(Nutil::TryStrToDate(text, date), c.date.isValid());
        EXPECT_EQ(Nutil::StrToDateDef(text), c.date);
        if (c.date.isValid()) {
            EXPECT_EQ(date, c.date);
            EXPECT_EQ(Nutil::StrToDate(text), c.date);
            EXPECT_EQ(Nutil::StrToDate(Nutil::DateToStr(c.date)), c.date);
        } else {
            EXPECT_THROW(Nutil::StrToDate(text), EnError);
        }
    }
    EXPECT_EQ(Nutil::StrToDateDef(u"x"_s, QDate(2000, 1, 1)), QDate(2000, 1, 1));
}

}  // namespace
