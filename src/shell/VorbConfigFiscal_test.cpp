#include "shell/VorbConfigFiscal.h"

#include <gtest/gtest.h>

#include "framework/db/TnDMSQLDataSet.h"
#include "testing/CadastroTeste_test.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

class ConfigFiscal : public CadastroTeste {};

TEST_F(ConfigFiscal, CompanyAndEstablishmentNeedTheirOwnRow) {
    inserirEmpresa(1, u"ALFA LTDA"_s);
    inserirEstab(1, 1, u"MATRIZ"_s);
    inserirEstab(1, 2, u"FILIAL"_s);
    EXPECT_FALSE(Vorbsfuncoes_u::ChecarConfiguracaoEmpresaFis(1));
    nDMConexao().ExecuteCommand(u"insert into CFGEMPRESAFIS (CODIGOEMPRESA) values (1)"_s);
    nDMConexao().ExecuteCommand(u"insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB) values (1, 1)"_s);
    EXPECT_TRUE(Vorbsfuncoes_u::ChecarConfiguracaoEmpresaFis(1));
    EXPECT_FALSE(Vorbsfuncoes_u::ChecarConfiguracaoEmpresaFis(2));
    EXPECT_TRUE(Vorbsfuncoes_u::ChecarConfiguracaoEstabFis(1, 1));
    EXPECT_FALSE(Vorbsfuncoes_u::ChecarConfiguracaoEstabFis(1, 2));
}

TEST_F(ConfigFiscal, NoIntegrationSwitchNoQuestion) {
    RespostasDialogo respostas;  // any question would fail the test
    vorb::fiscal_setup::VerificarConfigFiscalDos();
    EXPECT_TRUE(respostas.textosPerguntas().isEmpty());
}

// The old character-mode switch: asked only when it is exactly '1'; "Sim" turns it off and says
// so, any other answer keeps it and asks again at the next start.
TEST_F(ConfigFiscal, IntegrationSwitchIsTurnedOffOnlyWhenTheUserAgrees) {
    struct Caso {
        const char* valor;     // nullptr: null
        const char* resposta;  // nullptr: no question expected
        const char* valorDepois;
    };
    const Caso casos[] = {
        {nullptr, nullptr, nullptr},
        {"0", nullptr, "0"},
        {"1", "Não", "1"},
        {"1", "Sim", "0"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.valor ? caso.valor : "null");
        nDMConexao().ExecuteCommand(
            u"update OPCAOSISTEMA set USAINTEGRACAODOSWIN = %1 where CHAVE = '1'"_s.arg(
                caso.valor ? u"'%1'"_s.arg(QLatin1String(caso.valor)) : u"null"_s));
        RespostasDialogo respostas;
        if (caso.resposta) {
            respostas.responder(QString::fromUtf8(caso.resposta), vorb::fiscal_setup::PerguntaIntegracaoDos);
            if (QByteArray(caso.resposta) == "Sim")
                respostas.responder(u"Ok"_s, vorb::fiscal_setup::ConfiguracaoAtualizada);
        }
        vorb::fiscal_setup::VerificarConfigFiscalDos();
        EXPECT_EQ(respostas.textosPerguntas().size(), !caso.resposta                       ? 0
                                                      : QByteArray(caso.resposta) == "Sim" ? 2
                                                                                           : 1);
        const QVariant depois =
            TnDMSQLDataSet::PegarValorCampo(u"OPCAOSISTEMA"_s, u"USAINTEGRACAODOSWIN"_s, u"CHAVE='1'"_s);
        EXPECT_EQ(depois.isNull() ? QString() : depois.toString().trimmed(),
                  caso.valorDepois ? QString::fromLatin1(caso.valorDepois) : QString());
    }
}

}  // namespace
