#include "framework/app/LinhaComando.h"

#include <gtest/gtest.h>

#include "framework/core/RunMode.h"

using namespace Qt::StringLiterals;

namespace {

class LinhaComando : public ::testing::Test {
  protected:
    void TearDown() override {
        Nutilarquivo::RestaurarArgumentosLinhaComando();
        U_funcoes::SetExecucaoAutomatica(false);
        Nutil::setRunMode({});
    }
};

TEST_F(LinhaComando, ArgumentsAreReadByNameWithTheSwitchCharactersAndSeparatorGiven) {
    Nutilarquivo::SetArgumentosLinhaComando(
        {u"-jobs:True"_s, u"\\ConfigJob: 1234567890 "_s, u"/X"_s, u"Modo=teste"_s, u"--longo:1"_s});
    struct Caso {
        const char* nome;
        const char* switches;
        char separador;
        const char* valor;
    };
    const Caso casos[] = {
        {"Jobs", "-/\\", ':', "True"}, {"CONFIGJOB", "-/\\", ':', " 1234567890 "},
        {"ConfigJob", "-/", ':', ""},  // backslash not accepted here
        {"Modo", "-/", '=', "teste"},  // written without a switch character
        {"longo", "-/", ':', ""},      // "--" is not one switch character
        {"x", "-/", ':', ""},          // a plain switch has no value
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(
            Nutilarquivo::GetCmdLineArg(QString::fromLatin1(caso.nome), QString::fromLatin1(caso.switches),
                                        QLatin1Char(caso.separador)),
            QString::fromLatin1(caso.valor))
            << caso.nome;
    EXPECT_TRUE(Nutilarquivo::FindCmdLineSwitch(u"x"_s));
    EXPECT_FALSE(Nutilarquivo::FindCmdLineSwitch(u"x"_s, u"-/"_s, false));
    EXPECT_FALSE(Nutilarquivo::FindCmdLineSwitch(u"Jobs"_s));
}

TEST_F(LinhaComando, AnAutomaticRunIsTheJobRunnerACommandLineThatSaysSoOrAHeadlessRun) {
    Nutilarquivo::SetArgumentosLinhaComando({});
    EXPECT_FALSE(U_funcoes::EhExecucaoAutomatica());
    for (const QStringList& argumentos :
         {QStringList{u"-Jobs:1"_s}, QStringList{u"/automatico"_s}, QStringList{u"-Automatico:true"_s}}) {
        Nutilarquivo::SetArgumentosLinhaComando(argumentos);
        EXPECT_TRUE(U_funcoes::EhExecucaoAutomatica()) << argumentos.join(' ').toStdString();
    }
    Nutilarquivo::SetArgumentosLinhaComando({u"-Jobs:talvez"_s});
    EXPECT_FALSE(U_funcoes::EhExecucaoAutomatica());
    U_funcoes::SetExecucaoAutomatica(true);
    EXPECT_TRUE(U_funcoes::EhExecucaoAutomatica());
    U_funcoes::SetExecucaoAutomatica(false);
    Nutil::RunMode modo;
    modo.executorJobs = true;
    Nutil::setRunMode(modo);
    EXPECT_TRUE(U_funcoes::EhExecucaoAutomatica());
}

}  // namespace
