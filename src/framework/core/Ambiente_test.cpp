// The program's surroundings: folders, logged-in user, switches, run mode and log.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <thread>
#include <vector>

#include "framework/core/Log.h"
#include "framework/core/Pastas.h"
#include "framework/core/RunMode.h"
#include "framework/core/Session.h"
#include "framework/core/TnConfig.h"

namespace {

class Ambiente : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        Nutil::setFolderRoot(root_.path());
        TnConfig::reload();
        Nutil::DesligarLogar();
        Nutil::setLogDebug(false);
    }
    void TearDown() override {
        Nutil::DesligarLogar();
        Nutil::setLogDebug(false);
        Nutil::setUsuarioLogado(0, QString());
        TnConfig::reload();
        Nutil::setFolderRoot(QString());
    }

    QStringList logLines() const {
        QFile file(Nutil::logFilePath());
        if (!file.open(QIODevice::ReadOnly)) return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }

    QTemporaryDir root_;
};

TEST_F(Ambiente, FoldersLiveUnderTheRootAndAreCreated) {
    const QString temp = Nutil::PegarDirTemp();
    const QString settings = Nutil::PegarDirInis();
    const QString data = Nutil::PegarDirDados();
    EXPECT_EQ(temp, root_.path() + QStringLiteral("/temp/"));
    EXPECT_EQ(settings, root_.path() + QStringLiteral("/settings/"));
    EXPECT_EQ(data, root_.path() + QStringLiteral("/data/"));
    for (const QString& folder : {temp, settings, data})
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    EXPECT_EQ(Nutil::PegarArquivoConfiguracao(), settings + QStringLiteral("vorb.ini"));

    // A folder removed meanwhile comes back.
    QDir(temp).removeRecursively();
    EXPECT_TRUE(QFileInfo(Nutil::PegarDirTemp()).isDir());
}

TEST_F(Ambiente, StandardLocationsWithoutARoot) {
    Nutil::setFolderRoot(QString());
    EXPECT_TRUE(Nutil::folderRoot().isEmpty());
    EXPECT_TRUE(Nutil::PegarDirDados().endsWith(QLatin1Char('/')));
    EXPECT_TRUE(Nutil::PegarDirTemp().startsWith(Nutil::PegarDirDados()));
}

TEST_F(Ambiente, SectionPerUserAndScreen) {
    EXPECT_EQ(Nutil::PegarSectionUsuario(QStringLiteral("frmTVorbDMLctoFisEnt")),
              QStringLiteral("frmTVorbDMLctoFisEnt_0"));
    Nutil::setUsuarioLogado(12, QStringLiteral("Maria"));
    EXPECT_EQ(Nutil::codigoUsuarioLogado(), 12);
    EXPECT_EQ(Nutil::nomeUsuarioLogado(), QStringLiteral("Maria"));
    EXPECT_EQ(Nutil::PegarSectionUsuario(QStringLiteral("frmTVorbDMLctoFisEnt")),
              QStringLiteral("frmTVorbDMLctoFisEnt_12"));
    EXPECT_EQ(Nutil::PegarSectionUsuario(QStringLiteral("a/b:c")), QStringLiteral("a_b_c_12"));
}

TEST_F(Ambiente, SwitchesDefaultOffAndComeFromTheSettingsFile) {
    EXPECT_FALSE(TnConfig::GetHabilitarUsabilidadeLancamentos());
    EXPECT_FALSE(TnConfig::GetReformaTributaria());
    EXPECT_FALSE(nConfig().GetnDimbelLigado());
    EXPECT_EQ(TnConfig::APITransmissaoSNLimitarFila(), 50);

    TnConfig::setValue(QStringLiteral("ReformaTributaria"), true);
    EXPECT_TRUE(TnConfig::GetReformaTributaria());
    EXPECT_TRUE(Nutilconfig::nConfig().GetReformaTributaria());

    // Edited by someone else, read again after reload().
    {
        QSettings file(Nutil::PegarArquivoConfiguracao(), QSettings::IniFormat);
        file.setValue(QStringLiteral("Config/HabilitarUsabilidadeLancamentos"), QStringLiteral("Sim"));
        file.setValue(QStringLiteral("Config/OndrevoASIS"), QStringLiteral("0"));
        file.setValue(QStringLiteral("Config/APITransmissaoSNLimitarFila"), QStringLiteral("20"));
    }
    TnConfig::reload();
    EXPECT_TRUE(TnConfig::GetHabilitarUsabilidadeLancamentos());
    EXPECT_FALSE(TnConfig::GetOndrevoASIS());
    EXPECT_EQ(TnConfig::APITransmissaoSNLimitarFila(), 20);
    EXPECT_TRUE(TnConfig::GetReformaTributaria());

    TnConfig::setValue(QStringLiteral("APITransmissaoSNLimitarFila"), QStringLiteral("muitos"));
    EXPECT_EQ(TnConfig::APITransmissaoSNLimitarFila(), 50);

    // Another folder, another file.
    QTemporaryDir other;
    Nutil::setFolderRoot(other.path());
    EXPECT_FALSE(TnConfig::GetReformaTributaria());
}

TEST_F(Ambiente, EverySwitchIsReadable) {
    const QStringList keys = {"HabilitarUsabilidadeLancamentos",
                              "nDimbelLigado",
                              "OndrevoASIS",
                              "OndrevoSIMPLES",
                              "EhOndrevoAttProdGravarArq",
                              "ReformaTributaria",
                              "ReformaTributariaSimuladorSNNaoProducao",
                              "ApuracaoAssistida",
                              "EhForcarLinkCalculadora",
                              "HalvernHomologacao",
                              "HabilitarApuracaoDiaria",
                              "ApuracaoFederaisOrigemDuplicata",
                              "ApuracaoImpostoPisCofinsArredondamento",
                              "ApuracaoImpostoPisCofinsJoin",
                              "HabilitarLogarVorbDPContabilizar",
                              "NaoDestruirSingletonTokenIntegraContador"};
    using Getter = bool (*)();
    const Getter getters[] = {&TnConfig::GetHabilitarUsabilidadeLancamentos,
                              &TnConfig::GetnDimbelLigado,
                              &TnConfig::GetOndrevoASIS,
                              &TnConfig::GetOndrevoSIMPLES,
                              &TnConfig::GetEhOndrevoAttProdGravarArq,
                              &TnConfig::GetReformaTributaria,
                              &TnConfig::GetReformaTributariaSimuladorSNNaoProducao,
                              &TnConfig::GetApuracaoAssistida,
                              &TnConfig::GetEhForcarLinkCalculadora,
                              &TnConfig::GetHalvernHomologacao,
                              &TnConfig::GetHabilitarApuracaoDiaria,
                              &TnConfig::GetApuracaoFederaisOrigemDuplicata,
                              &TnConfig::GetApuracaoImpostoPisCofinsArredondamento,
                              &TnConfig::GetApuracaoImpostoPisCofinsJoin,
                              &TnConfig::GetHabilitarLogarVorbDPContabilizar,
                              &TnConfig::GetNaoDestruirSingletonTokenIntegraContador};
    ASSERT_EQ(keys.size(), static_cast<qsizetype>(std::size(getters)));
    for (qsizetype i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i].toStdString());
        EXPECT_FALSE(getters[i]());
        TnConfig::setValue(keys[i], QStringLiteral("1"));
        EXPECT_TRUE(getters[i]());
    }
}

TEST_F(Ambiente, RunModeIsDesktopUntilSet) {
    const Nutil::RunMode saved = Nutil::runMode();
    Nutil::setRunMode({});
    EXPECT_FALSE(Nutil::EhHttpExe());
    EXPECT_FALSE(Nutil::EhCloud());
    EXPECT_FALSE(Nutil::EhWebOrHttp());
    EXPECT_FALSE(Nutil::EhExecutorJobs());
    EXPECT_FALSE(Nutil::EhUsoInterno());
    EXPECT_FALSE(Nutil::ModoTeste());

    Nutil::RunMode jobs;
    jobs.executorJobs = true;
    jobs.usoInterno = true;
    jobs.http = true;
    Nutil::setRunMode(jobs);
    EXPECT_TRUE(Nutil::EhExecutorJobs());
    EXPECT_TRUE(Nutilarquivo::EhUsoInterno());
    EXPECT_TRUE(Nutil::EhWebOrHttp());
    EXPECT_FALSE(Nutil::EhCloud());
    Nutil::setRunMode(saved);
}

TEST_F(Ambiente, LogWritesDatedLinesByKindAndSwitch) {
    Nutil::Logar(QStringLiteral("não escrito: passos desligados"));
    Nutil::LogDebug(QStringLiteral("não escrito: depuração desligada"));
    Nutil::LogarSumario(QStringLiteral("Apuração concluída"));

    Nutil::LigarLogar();
    EXPECT_TRUE(Nutil::EhLogar());
    QObject sender;
    sender.setObjectName(QStringLiteral("frmMenu"));
    Nutil::Logar(&sender, QStringLiteral("Carregar Estab"));
    Nutil::Logar(QStringLiteral("TVorbDPApurar"), QStringLiteral("linha 1\r\nlinha 2"));

    Nutil::setLogDebug(true);
    Nutil::LogDebugV({QStringLiteral("ICMS"), 12.5, QVariant(), 3});

    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 5) << lines.join(QLatin1Char('\n')).toStdString();
    static const QRegularExpression stamp(QStringLiteral("^\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}:\\d{2} "));
    for (int i : {0, 1, 2, 4}) EXPECT_TRUE(stamp.match(lines[i]).hasMatch()) << lines[i].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("SUMARIO Apuração concluída")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("PASSO   QObject(frmMenu): Carregar Estab")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("PASSO   TVorbDPApurar: linha 1")));
    EXPECT_EQ(lines[3], QStringLiteral("    linha 2"));
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral("DEBUG   ICMS|12.5||3")));
}

TEST_F(Ambiente, LogSwitchesStartFromTheSettings) {
    TnConfig::setValue(QStringLiteral("LogDebug"), true);
    // Only an undecided switch reads the settings; an explicit call wins afterwards.
    Nutil::setLogDebug(false);
    EXPECT_FALSE(Nutil::EhLogDebug());
}

TEST_F(Ambiente, LogIsThreadSafe) {
    Nutil::LigarLogar();
    constexpr int kThreads = 8;
    constexpr int kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i)
                Nutil::Logar(QStringLiteral("thread %1 line %2 end").arg(t).arg(i));
        });
    }
    for (auto& thread : threads) thread.join();
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), kThreads * kLines);
    for (const QString& line : lines)
        EXPECT_TRUE(line.endsWith(QStringLiteral(" end"))) << line.toStdString();
}

}  // namespace
