#include "framework/core/Log.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "framework/core/Pastas.h"

using namespace Qt::StringLiterals;

namespace {

// The log names users and databases: only its owner reads it, and it never grows without end.
TEST(Log, OnlyItsOwnerReadsItAndItRotatesBySize) {
    QTemporaryDir pasta;
    Nutil::setFolderRoot(pasta.path());
    const QString log = Nutil::logFilePath();
    {
        // A log written by an older version, readable by everyone.
        QFile antigo(log);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo\n");
        antigo.close();
        antigo.setPermissions(antigo.permissions() | QFile::ReadOther | QFile::ReadGroup);
    }
    Nutil::LogarSumario(u"primeira linha"_s);
    EXPECT_EQ(QFileInfo(log).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());

    const QString megabyte(1024 * 1024, QLatin1Char('x'));
    for (int i = 0; i < 4 * (Nutil::TamanhoMaximoLog / (1024 * 1024) + 1); ++i) Nutil::LogarSumario(megabyte);
    EXPECT_LE(QFileInfo(log).size(), Nutil::TamanhoMaximoLog + 2 * 1024 * 1024);
    for (int n = 1; n <= Nutil::ArquivosAntigosLog; ++n) {
        const QFileInfo antigo(log + u'.' + QString::number(n));
        EXPECT_TRUE(antigo.exists()) << n;
        EXPECT_EQ(antigo.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }
    EXPECT_FALSE(QFileInfo::exists(log + u'.' + QString::number(Nutil::ArquivosAntigosLog + 1)));
    Nutil::setFolderRoot(QString());
}

}  // namespace
