#include "shell/VorbGuardaJob.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTextStream>

#include "framework/app/LinhaComando.h"
#include "framework/core/Pastas.h"
#include "framework/core/TnConfig.h"
#include "framework/runner/Nutilprojeto.h"

using namespace Qt::StringLiterals;

namespace {

QDateTime as(int hora, int minuto, int segundo = 0) {
    return QDateTime(QDate(2026, 3, 10), QTime(hora, minuto, segundo));
}

TEST(ChaveJob, HalfHourSlotHourAndUnsignedCrc) {
    struct Caso {
        QDateTime agora;
        const char* chave;
    };
    // Expected values: zlib's CRC-32 of "TESTE_<hh>_<00|30>_TESTE".
    const Caso casos[] = {
        {as(14, 30, 59), "3380225161"},  // still the first half-hour
        {as(14, 31, 0), "1207247722"},  {as(0, 5), "18832179"},
        {as(23, 59), "1019960850"},     {as(0, 45), "2408602832"},  // top bit set: ten digits, no sign
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(vorb::job::GerarChaveJob(caso.agora, u"TESTE"_s), QLatin1String(caso.chave))
            << caso.agora.toString().toStdString();
    EXPECT_TRUE(vorb::job::GerarChaveJob(as(10, 0), QString()).isEmpty());
}

class GuardaJob : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(pasta_.isValid());
        Nutil::setFolderRoot(pasta_.path());
        TnConfig::reload();
        Nutilprojeto::SetCodigoSaida(0);
    }
    void TearDown() override {
        Nutilarquivo::RestaurarArgumentosLinhaComando();
        Nutilprojeto::SetCodigoSaida(0);
        Nutil::setFolderRoot(QString());
        TnConfig::reload();
    }
    static void argumentos(const QStringList& lista) { Nutilarquivo::SetArgumentosLinhaComando(lista); }
    static void palavra(const QString& valor) {
        TnConfig::setValue(QLatin1String(vorb::job::ChavePalavraLancador), valor);
    }
    // The token of the current slot, read so that a slot change while reading does not count.
    static QString chaveAtual() {
        QString chave;
        do chave = vorb::job::GerarChaveJob();
        while (chave != vorb::job::GerarChaveJob());
        return chave;
    }

    QTemporaryDir pasta_;
};

TEST_F(GuardaJob, OnlyJobsTrueWithTheSwitchXIsAJobRun) {
    struct Caso {
        QStringList args;
        bool job;
    };
    const Caso casos[] = {
        {{"-Jobs:true", "-x"}, true},
        {{"/JOBS:1", "/X", "-ConfigJob:1"}, true},
        {{"\\Jobs:True", "-x"}, true},
        {{"-Jobs:true"}, false},  // automatic, but no "x": an ordinary start
        {{"-Jobs:false", "-x", "-ConfigJob:123"}, false},
        {{"-Jobs:sim", "-x"}, false},  // not a true-or-false text
        {{"-x", "-ConfigJob:123"}, false},
    };
    for (const Caso& caso : casos) {
        argumentos(caso.args);
        EXPECT_EQ(vorb::job::EhExecucaoJob(), caso.job) << caso.args.join(' ').toStdString();
    }
}

TEST_F(GuardaJob, AJobRunNeedsTheTokenOfTheCurrentSlot) {
    palavra(u"TESTE"_s);
    // The slot may end between making the token and checking it: then the next slot's token must
    // pass.
    QString chave;
    bool aceita = false;
    for (int tentativa = 0; tentativa < 2 && !aceita; ++tentativa) {
        chave = chaveAtual();
        ASSERT_FALSE(chave.isEmpty());
        Nutilprojeto::SetCodigoSaida(0);
        argumentos({"-Jobs:true", "-x", "-ConfigJob:  " + chave + " "});
        aceita = vorb::job::PodeExecutarProjeto();
    }
    EXPECT_TRUE(aceita);
    EXPECT_EQ(Nutilprojeto::CodigoSaida(), 0);

    const QDateTime antes = QDateTime::currentDateTime().addSecs(-30 * 60);
    const QStringList recusadas = {QString(), "abc", chave + "0",
                                   vorb::job::GerarChaveJob(antes, u"TESTE"_s)};
    for (const QString& errada : recusadas) {
        Nutilprojeto::SetCodigoSaida(0);
        argumentos(errada.isEmpty() ? QStringList{"-Jobs:true", "-x"}
                                    : QStringList{"-Jobs:true", "-x", "-ConfigJob:" + errada});
        EXPECT_FALSE(vorb::job::PodeExecutarProjeto()) << errada.toStdString();
        EXPECT_EQ(Nutilprojeto::CodigoSaida(), vorb::job::CodigoSaidaRecusa);
    }
}

TEST_F(GuardaJob, WithoutAValidLauncherWordEveryJobRunIsRefused) {
    for (const QString& valor : {QString(), u"teste"_s, u"TES TE"_s}) {
        palavra(valor);
        EXPECT_TRUE(vorb::job::PalavraLancador().isEmpty());
        argumentos({"-Jobs:true", "-x", "-ConfigJob:"});
        EXPECT_FALSE(vorb::job::PodeExecutarProjeto());
    }
}

TEST_F(GuardaJob, AnOrdinaryLaunchNeverChecksAToken) {
    argumentos({"-Jobs:false", "-x", "-ConfigJob:errado"});
    EXPECT_TRUE(vorb::job::PodeExecutarProjeto());
    argumentos({});
    EXPECT_TRUE(vorb::job::PodeExecutarProjeto());
    EXPECT_EQ(Nutilprojeto::CodigoSaida(), 0);
}

TEST_F(GuardaJob, AcceptedJobLaunchEndsWithoutAnExecutorAndNeverWithSuccess) {
    palavra(u"TESTE"_s);
    struct Caso {
        QStringList args;
        std::optional<int> codigo;
        bool mensagem;
    };
    const Caso casos[] = {
        {{"-Jobs:true", "-x", "-ConfigJob:" + chaveAtual()}, vorb::job::CodigoSaidaSemExecutor, true},
        {{"-Jobs:true", "-x", "-ConfigJob:errado"}, vorb::job::CodigoSaidaRecusa, false},
        {{"-Jobs:true", "--arquivo", "x.fdb"}, std::nullopt, false},  // not a job run: goes on
    };
    for (const Caso& caso : casos) {
        argumentos(caso.args);
        QString texto;
        QTextStream erro(&texto);
        EXPECT_EQ(vorb::job::EncerrarLancamentoJob(erro), caso.codigo) << caso.args.join(' ').toStdString();
        EXPECT_EQ(texto.contains(vorb::job::MensagemSemExecutorJobs), caso.mensagem);
    }
    EXPECT_NE(vorb::job::CodigoSaidaSemExecutor, 0);
    EXPECT_NE(vorb::job::CodigoSaidaSemExecutor, vorb::job::CodigoSaidaRecusa);
}

TEST(ArgumentosJob, TheParserNeverSeesTheJobSwitches) {
    const QStringList argumentos{"vorb",          "-Jobs:true",  "/x",        "-ConfigJob:123",
                                 "\\CONFIGJOB:9", "-Automatico", "--arquivo", "a.fdb",
                                 "-xy",           "banco"};
    EXPECT_EQ(vorb::job::SemArgumentosJob(argumentos),
              (QStringList{"vorb", "--arquivo", "a.fdb", "-xy", "banco"}));
}

}  // namespace
