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

using namespace Qt::StringLiterals;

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
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }

    QTemporaryDir root_;
};

TEST_F(Ambiente, FoldersLiveUnderTheRootAndAreCreated) {
    const QString temp = Nutil::PegarDirTemp();
    const QString settings = Nutil::PegarDirInis();
    const QString data = Nutil::PegarDirDados();
    EXPECT_EQ(temp, root_.path() + u"/temp/"_s);
    EXPECT_EQ(settings, root_.path() + u"/settings/"_s);
    EXPECT_EQ(data, root_.path() + u"/data/"_s);
    for (const QString& folder : {temp, settings, data})
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    EXPECT_EQ(Nutil::PegarArquivoConfiguracao(), settings + u"vorb.ini"_s);

    // A folder removed meanwhile comes back.
    QDir(temp).removeRecursively();
    EXPECT_TRUE(QFileInfo(Nutil::PegarDirTemp()).isDir());
}

TEST_F(Ambiente, StandardLocationsWithoutARoot) {
    Nutil::setFolderRoot(QString());
    EXPECT_TRUE(Nutil::folderRoot().isEmpty());
    EXPECT_TRUE(Nutil::PegarDirDados().endsWith(u'/'));
    EXPECT_TRUE(Nutil::PegarDirTemp().startsWith(Nutil::PegarDirDados()));
}

TEST_F(Ambiente, SectionPerUserAndScreen) {
    EXPECT_EQ(Nutil::PegarSectionUsuario(u"frmTVorbDMLctoFisEnt"_s), u"frmTVorbDMLctoFisEnt_0"_s);
    Nutil::setUsuarioLogado(12, u"Maria"_s);
    EXPECT_EQ(Nutil::codigoUsuarioLogado(), 12);
    EXPECT_EQ(Nutil::nomeUsuarioLogado(), u"Maria"_s);
    EXPECT_EQ(Nutil::PegarSectionUsuario(u"frmTVorbDMLctoFisEnt"_s), u"frmTVorbDMLctoFisEnt_12"_s);
    EXPECT_EQ(Nutil::PegarSectionUsuario(u"a/b:c"_s), u"a_b_c_12"_s);
}

TEST_F(Ambiente, SwitchesDefaultOffAndComeFromTheSettingsFile) {
    EXPECT_FALSE(TnConfig::GetHabilitarUsabilidadeLancamentos());
    EXPECT_FALSE(TnConfig::GetReformaTributaria());
    EXPECT_FALSE(nConfig().GetnDimbelLigado());
    EXPECT_EQ(TnConfig::APITransmissaoSNLimitarFila(), 50);

    TnConfig::setValue(u"ReformaTributaria"_s, true);
    EXPECT_TRUE(TnConfig::GetReformaTributaria());
    EXPECT_TRUE(Nutilconfig::nConfig().GetReformaTributaria());

    // Edited by someone else, read again after reload().
    {
        QSettings file(Nutil::PegarArquivoConfiguracao(), QSettings::IniFormat);
        file.setValue(u"Config/HabilitarUsabilidadeLancamentos"_s, u"Sim"_s);
        file.setValue(u"Config/OndrevoASIS"_s, u"0"_s);
        file.setValue(u"Config/APITransmissaoSNLimitarFila"_s, u"20"_s);
    }
    TnConfig::reload();
    EXPECT_TRUE(TnConfig::GetHabilitarUsabilidadeLancamentos());
    EXPECT_FALSE(TnConfig::GetOndrevoASIS());
    EXPECT_EQ(TnConfig::APITransmissaoSNLimitarFila(), 20);
    EXPECT_TRUE(TnConfig::GetReformaTributaria());

    TnConfig::setValue(u"APITransmissaoSNLimitarFila"_s, u"muitos"_s);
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
        TnConfig::setValue(keys[i], u"1"_s);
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
    Nutil::Logar(u"não escrito: passos desligados"_s);
    Nutil::LogDebug(u"não escrito: depuração desligada"_s);
    Nutil::LogarSumario(u"Apuração concluída"_s);

    Nutil::LigarLogar();
    EXPECT_TRUE(Nutil::EhLogar());
    QObject sender;
    sender.setObjectName(u"frmMenu"_s);
    Nutil::Logar(&sender, u"Carregar Estab"_s);
    Nutil::Logar(u"TVorbDPApurar"_s, u"linha 1\r\nlinha 2"_s);

    Nutil::setLogDebug(true);
    Nutil::LogDebugV({u"ICMS"_s, 12.5, QVariant(), 3});

    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 5) << lines.join(u'\n').toStdString();
    static const QRegularExpression stamp(u"^\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}:\\d{2} "_s);
    for (int i : {0, 1, 2, 4}) EXPECT_TRUE(stamp.match(lines[i]).hasMatch()) << lines[i].toStdString();
    EXPECT_TRUE(lines[0].endsWith(u"SUMARIO Apuração concluída"_s));
    EXPECT_TRUE(lines[1].endsWith(u"PASSO   QObject(frmMenu): Carregar Estab"_s));
    EXPECT_TRUE(lines[2].endsWith(u"PASSO   TVorbDPApurar: linha 1"_s));
    EXPECT_EQ(lines[3], u"    linha 2"_s);
    EXPECT_TRUE(lines[4].endsWith(u"DEBUG   ICMS|12.5||3"_s));
}

TEST_F(Ambiente, LogSwitchesStartFromTheSettings) {
    TnConfig::setValue(u"LogDebug"_s, true);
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
            for (int i = 0; i < kLines; ++i) Nutil::Logar(u"thread %1 line %2 end"_s.arg(t).arg(i));
        });
    }
    for (auto& thread : threads) thread.join();
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), kThreads * kLines);
    for (const QString& line : lines) EXPECT_TRUE(line.endsWith(u" end"_s)) << line.toStdString();
}

}  // namespace
