#include "shell/VorbConfigFiscal.h"

#include <QVariant>

#include "framework/app/Ndialogs.h"
#include "framework/db/Esquema.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"

namespace {

const QString TabelaOpcaoSistema = QStringLiteral("OPCAOSISTEMA");
const QString ColunaIntegracaoDos = QStringLiteral("USAINTEGRACAODOSWIN");
const QString CondicaoOpcaoSistema = QStringLiteral("CHAVE='1'");

bool existeLinha(const QString& tabela, const QString& condicao) {
    return TnDMSQLDataSet::PegarTemRegistro(tabela, QStringLiteral("CODIGOEMPRESA"), condicao);
}

QString condicaoEmpresa(int empresa) {
    return Nutil::ValorParaSQL(QStringLiteral("CODIGOEMPRESA"), QStringLiteral("="), empresa,
                               Nutil::SqlLiteralKind::Integer);
}

}  // namespace

namespace Vorbsfuncoes_u {

bool ChecarConfiguracaoEmpresaFis(int empresa) {
    return existeLinha(QStringLiteral("CFGEMPRESAFIS"), condicaoEmpresa(empresa));
}

bool ChecarConfiguracaoEstabFis(int empresa, int estab) {
    return existeLinha(QStringLiteral("CFGESTABFIS"),
                       condicaoEmpresa(empresa) + QStringLiteral(" and ") +
                           Nutil::ValorParaSQL(QStringLiteral("CODIGOESTAB"), QStringLiteral("="), estab,
                                               Nutil::SqlLiteralKind::Integer));
}

}  // namespace Vorbsfuncoes_u

namespace vorb::fiscal_setup {

void VerificarConfigFiscalDos() {
    const auto definicao = EsquemaRegistrado().definicao(TabelaOpcaoSistema);
    if (!definicao || !definicao->procurarColuna(ColunaIntegracaoDos)) return;
    const QVariant valor =
        TnDMSQLDataSet::PegarValorCampo(TabelaOpcaoSistema, ColunaIntegracaoDos, CondicaoOpcaoSistema);
    const QString texto = valor.isNull() ? QStringLiteral("0") : valor.toString();
    if (texto != QStringLiteral("1")) return;
    if (Ndialogs::nMessageDlg(PerguntaIntegracaoDos, Ndialogs::TipoDialogo::Confirmacao,
                              {QStringLiteral("Sim"), QStringLiteral("Não")}, 1) != 0)
        return;
    const bool atualizou = TnDMSQLDataSet::UpDateValorCampo(TabelaOpcaoSistema, ColunaIntegracaoDos,
                                                            QStringLiteral("0"), CondicaoOpcaoSistema) > 0;
    if (atualizou)
        Ndialogs::nMessageDlg(ConfiguracaoAtualizada, Ndialogs::TipoDialogo::Informacao,
                              {QStringLiteral("Ok")});
    else
        Ndialogs::nMessageDlg(ConfiguracaoNaoAlterada, Ndialogs::TipoDialogo::Erro, {QStringLiteral("Ok")});
}

}  // namespace vorb::fiscal_setup
