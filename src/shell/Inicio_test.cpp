// The program's start as an operator meets it: the program itself runs as a child process, with
// settings and data folders of its own, on the engine of the test run.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "framework/db/Nutilsequence.h"
#include "framework/db/TnDMConexao.h"
#include "testing/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

const QString Programa = QStringLiteral(VORB_PROGRAMA);

// A Firebird root whose engine runs in shared mode, so that several programs open one file at a
// time, as workstations on a Firebird server do.
QString raizFirebirdCompartilhada(const QTemporaryDir& pasta) {
    const QString raiz = pasta.filePath(u"firebird"_s);
    QDir().mkpath(raiz);
    const QDir instalado(u"/usr/lib/x86_64-linux-gnu/firebird/3.0"_s);
    for (const QString& nome : instalado.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (nome != u"firebird.conf"_s) QFile::link(instalado.filePath(nome), QDir(raiz).filePath(nome));
    QFile conf(QDir(raiz).filePath(u"firebird.conf"_s));
    conf.open(QIODevice::WriteOnly);
    conf.write("ServerMode = SuperClassic\n");
    return raiz;
}

class Inicio : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        ASSERT_TRUE(pasta_.isValid());
    }

    // The settings of a child: the test database, in the settings file (the operator's way).
    void configurarBanco() {
        QDir().mkpath(pasta_.filePath(u"config/vorb"_s));
        QFile ini(pasta_.filePath(u"config/vorb/vorb.ini"_s));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        QString texto = u"; settings of the test\n[Banco]\n"_s;
        if (isPostgreSql())
            texto += u"Tipo=postgresql\nHost=%1\nPorta=%2\nBanco=%3\nUsuario=%4\n"_s.arg(config().host)
                         .arg(config().porta)
                         .arg(config().banco, config().usuario);
        else
            texto += u"Tipo=firebird\nArquivo=%1\n"_s.arg(config().arquivo);
        ini.write(texto.toUtf8());
    }

    // The children open the database themselves: an embedded Firebird file is opened by one
    // program at a time unless the engine is shared.
    void soltarBanco() {
        Nutilsequence::FecharConexao();
        nDMConexao().Desconectar();
    }

    QProcess* iniciar(const QStringList& argumentos, const QString& raizFirebird = QString()) {
        auto* processo = new QProcess();
        processos_.emplace_back(processo);
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(u"XDG_CONFIG_HOME"_s, pasta_.filePath(u"config"_s));
        ambiente.insert(u"XDG_DATA_HOME"_s, pasta_.filePath(u"dados"_s));
        ambiente.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        ambiente.remove(u"VORB_SENHA"_s);
        if (!raizFirebird.isEmpty()) ambiente.insert(u"FIREBIRD"_s, raizFirebird);
        for (auto it = ambienteExtra_.cbegin(); it != ambienteExtra_.cend(); ++it)
            ambiente.insert(it.key(), it.value());
        processo->setProcessEnvironment(ambiente);
        processo->start(Programa, argumentos);
        EXPECT_TRUE(processo->waitForStarted(10000));
        return processo;
    }

    // Runs the program to its end; answers its exit code (-1: it did not end in time).
    int executar(const QStringList& argumentos) {
        QProcess* processo = iniciar(argumentos);
        if (!processo->waitForFinished(120000)) return -1;
        saida_ = QString::fromUtf8(processo->readAllStandardOutput());
        erros_ = QString::fromUtf8(processo->readAllStandardError());
        return processo->exitStatus() == QProcess::NormalExit ? processo->exitCode() : -1;
    }

    static bool esperarTexto(QProcess& processo, const QString& texto, QString& lido) {
        QElapsedTimer relogio;
        relogio.start();
        while (relogio.elapsed() < 60000) {
            processo.waitForReadyRead(200);
            lido += QString::fromUtf8(processo.readAllStandardError());
            lido += QString::fromUtf8(processo.readAllStandardOutput());
            if (lido.contains(texto)) return true;
            if (processo.state() == QProcess::NotRunning) return false;
        }
        return false;
    }

    QTemporaryDir pasta_;
    std::vector<std::unique_ptr<QProcess>> processos_;
    QHash<QString, QString> ambienteExtra_;
    QString saida_;
    QString erros_;

    void TearDown() override {
        for (auto& processo : processos_)
            if (processo->state() != QProcess::NotRunning) {
                processo->kill();
                processo->waitForFinished(10000);
            }
        processos_.clear();
        TestDatabase::TearDown();
    }
};

// A settings or data folder that cannot be made (a file stands where it should be) ends the
// program with one message and exit code 1, whatever the command.
TEST_F(Inicio, AFolderThatCannotBeMadeEndsWithOneMessage) {
    QFile bloqueio(pasta_.filePath(u"arquivo"_s));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    for (const char* variavel : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
        SCOPED_TRACE(variavel);
        ambienteExtra_.clear();
        ambienteExtra_.insert(QString::fromLatin1(variavel), bloqueio.fileName() + u"/sub"_s);
        for (const QStringList& argumentos :
             {QStringList{u"banco"_s}, QStringList{u"banco"_s, u"--arquivo"_s, pasta_.filePath(u"x.fdb"_s)},
              QStringList{u"processo"_s, u"TQualquer"_s, u"--empresa"_s, u"1"_s, u"--estab"_s, u"1"_s,
                          u"--inicio"_s, u"01/01/2026"_s, u"--fim"_s, u"31/01/2026"_s}}) {
            SCOPED_TRACE(argumentos.join(u' ').toStdString());
            // A file named on the command line needs neither folder.
            if (argumentos.contains(u"--arquivo"_s)) {
                EXPECT_EQ(executar(argumentos), 0) << erros_.toStdString();
                continue;
            }
            EXPECT_EQ(executar(argumentos), 1) << erros_.toStdString();
            EXPECT_TRUE(erros_.contains(u"Não foi possível criar a pasta"_s)) << erros_.toStdString();
            EXPECT_EQ(erros_.count(u'\n'), 1) << erros_.toStdString();
        }
    }
}

// A password on the command line is seen by every user of the machine: refused before anything
// is done; it comes from a file descriptor instead.
TEST_F(Inicio, ThePasswordComesFromADescriptorNeverFromTheCommandLine) {
    if (isPostgreSql()) GTEST_SKIP() << "the demonstration database is an embedded file of its own";
    const QString arquivo = pasta_.filePath(u"demo.fdb"_s);
    EXPECT_EQ(
        executar({u"demo"_s, u"--arquivo"_s, arquivo, u"--criar"_s, u"--senha-demo"_s, u"SenhaVisivel1"_s}),
        2);
    EXPECT_TRUE(erros_.contains(u"não é aceita na linha de comando"_s)) << erros_.toStdString();
    EXPECT_FALSE(QFile::exists(arquivo));

    QProcess* filho =
        iniciar({u"demo"_s, u"--arquivo"_s, arquivo, u"--criar"_s, u"--senha-demo-fd"_s, u"0"_s});
    filho->write("SenhaPelaEntrada1\n");
    filho->closeWriteChannel();
    ASSERT_TRUE(filho->waitForFinished(120000));
    EXPECT_EQ(filho->exitCode(), 0) << filho->readAllStandardError().toStdString();
    EXPECT_TRUE(filho->readAllStandardOutput().contains("Usuários criados: ADMIN, demo."));
}

// Two programs converting one database at the same moment take turns: both end well, and the
// conversion is recorded once.
TEST_F(Inicio, TwoProgramsConvertingOneDatabaseTakeTurns) {
    nDMConexao().ExecuteDirect({u"delete from VORBVERSAOBANCO"_s, u"drop index IXUSUARIONOME"_s});
    configurarBanco();
    soltarBanco();
    const QString raiz = isPostgreSql() ? QString() : raizFirebirdCompartilhada(pasta_);
    QProcess* primeiro = iniciar({u"banco"_s}, raiz);
    QProcess* segundo = iniciar({u"banco"_s}, raiz);
    for (QProcess* processo : {primeiro, segundo}) {
        ASSERT_TRUE(processo->waitForFinished(120000));
        EXPECT_EQ(processo->exitCode(), 0) << processo->readAllStandardError().toStdString();
    }
    nDMConexao().Conectar(config(), false);
    auto cursor = nDMConexao().ExecuteQuery(u"select count(*) from VORBVERSAOBANCO"_s);
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(cursor->value(0).toInt(), 1);
}

// Waiting for a person (the password on the terminal, the first start's dialog), the program
// ends cleanly on SIGTERM and SIGINT, reporting the signal in its exit code.
TEST_F(Inicio, SignalsEndTheProgramWhileItWaitsForAPerson) {
    configurarBanco();
    soltarBanco();
    struct Caso {
        int sinal;
        QStringList argumentos;
        QString espera;  // what the program shows once it waits
    };
    const QStringList processo{u"processo"_s, u"TQualquer"_s, u"--empresa"_s,  u"1"_s,     u"--estab"_s,
                               u"1"_s,        u"--inicio"_s,  u"01/01/2026"_s, u"--fim"_s, u"31/01/2026"_s};
    const Caso casos[] = {{SIGTERM, processo, u"Senha:"_s},
                          {SIGINT, processo, u"Senha:"_s},
                          {SIGTERM, {}, u"Banco de dados:"_s}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.argumentos.join(u' ').toStdString() + " signal " + std::to_string(caso.sinal));
        QProcess* filho = iniciar(caso.argumentos);
        QString lido;
        ASSERT_TRUE(esperarTexto(*filho, caso.espera, lido)) << lido.toStdString();
        QThread::msleep(500);  // the window's dialog is up
        ::kill(static_cast<pid_t>(filho->processId()), caso.sinal);
        ASSERT_TRUE(filho->waitForFinished(30000)) << "the program did not end";
        EXPECT_EQ(filho->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(filho->exitCode(), 128 + caso.sinal) << filho->readAllStandardError().toStdString();
    }
}

// A first start killed at any moment leaves no database or a whole one; the next start works.
TEST_F(Inicio, AFirstStartKilledAtAnyMomentLeavesNoDatabaseOrAWholeOne) {
    if (isPostgreSql()) GTEST_SKIP() << "a PostgreSQL database is not created by the program";
    const QString arquivo = pasta_.filePath(u"novo/vorb.fdb"_s);
    const QStringList banco{u"banco"_s, u"--arquivo"_s, arquivo};
    for (const int milissegundos : {30, 150, 400, 900}) {
        SCOPED_TRACE(milissegundos);
        QFile::remove(arquivo);
        // Embedded Firebird keeps its lock table in shared memory under FIREBIRD_LOCK. A child
        // killed while it holds that table's mutex would leave every other Firebird program of the
        // test run waiting for ever, so each round's children get a lock folder of their own.
        const QString bloqueio = pasta_.filePath(u"fblock-%1"_s.arg(milissegundos));
        QDir().mkpath(bloqueio);
        ambienteExtra_.insert(u"FIREBIRD_LOCK"_s, bloqueio);
        QProcess* filho = iniciar(banco);
        QThread::msleep(milissegundos);
        filho->kill();
        filho->waitForFinished(10000);
        ASSERT_EQ(executar(banco), 0) << erros_.toStdString();
        EXPECT_EQ(QDir(pasta_.filePath(u"novo"_s)).entryList(QDir::Files | QDir::Hidden),
                  QStringList{u"vorb.fdb"_s});
    }
}

}  // namespace
