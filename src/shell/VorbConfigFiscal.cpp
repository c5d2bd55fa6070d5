#include "shell/VorbConfigFiscal.h"

#include <QVariant>

#include "framework/app/Ndialogs.h"
#include "framework/db/Esquema.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace Qt::StringLiterals;

namespace {

const QString TabelaOpcaoSistema = u"OPCAOSISTEMA"_s;
const QString ColunaIntegracaoDos = u"USAINTEGRACAODOSWIN"_s;
const QString CondicaoOpcaoSistema = u"CHAVE='1'"_s;

bool existeLinha(const QString& tabela, const QString& condicao) {
    return TnDMSQLDataSet::PegarTemRegistro(tabela, u"CODIGOEMPRESA"_s, condicao);
}

QString condicaoEmpresa(int empresa) {
    return Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, empresa, Nutil::SqlLiteralKind::Integer);
}

}  // namespace

namespace Vorbsfuncoes_u {

bool ChecarConfiguracaoEmpresaFis(int empresa) {
    return existeLinha(u"CFGEMPRESAFIS"_s, condicaoEmpresa(empresa));
}

bool ChecarConfiguracaoEstabFis(int empresa, int estab) {
    return existeLinha(u"CFGESTABFIS"_s, condicaoEmpresa(empresa) + u" and "_s +
                                             Nutil::ValorParaSQL(u"CODIGOESTAB"_s, u"="_s, estab,
                                                                 Nutil::SqlLiteralKind::Integer));
}

}  // namespace Vorbsfuncoes_u

namespace vorb::fiscal_setup {

void VerificarConfigFiscalDos() {
    const auto definicao = EsquemaRegistrado().definicao(TabelaOpcaoSistema);
    if (!definicao || !definicao->procurarColuna(ColunaIntegracaoDos)) return;
    const QVariant valor =
        TnDMSQLDataSet::PegarValorCampo(TabelaOpcaoSistema, ColunaIntegracaoDos, CondicaoOpcaoSistema);
    const QString texto = valor.isNull() ? u"0"_s : valor.toString();
    if (texto != u"1"_s) return;
    if (Ndialogs::nMessageDlg(PerguntaIntegracaoDos, Ndialogs::TipoDialogo::Confirmacao, {u"Sim"_s, u"Não"_s},
                              1) != 0)
        return;
    const bool atualizou = TnDMSQLDataSet::UpDateValorCampo(TabelaOpcaoSistema, ColunaIntegracaoDos, u"0"_s,
                                                            CondicaoOpcaoSistema) > 0;
    if (atualizou)
        Ndialogs::nMessageDlg(ConfiguracaoAtualizada, Ndialogs::TipoDialogo::Informacao, {u"Ok"_s});
    else
        Ndialogs::nMessageDlg(ConfiguracaoNaoAlterada, Ndialogs::TipoDialogo::Erro, {u"Ok"_s});
}

}  // namespace vorb::fiscal_setup
