#include "books/utilities/VorbDPPeriodoMovimento.h"

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/app/TnPerModulos.h"
#include "framework/core/DateText.h"
#include "framework/core/Errors.h"
#include "framework/data/Selecao.h"
#include "framework/data/VariaveisExternas.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"

VORB_REGISTRAR_CLASSE(TVorbDPPeriodoMovimento)
VORB_REGISTRAR_ACOES(TVorbDPPeriodoMovimento)

namespace {

const QString ParamInicio = QStringLiteral("pDATALCTOFIS_MAIORIGUAL");
const QString ParamFim = QStringLiteral("pDATALCTOFIS_MENORIGUAL");

// An empty text leaves the date null (0); a text that is not a date is refused on its parameter.
QDate lerData(const TzvetParamItem& item, const QString& mensagem) {
    const QString texto = item.AsString().trimmed();
    QDate data;
    if (!texto.isEmpty() && !Nutil::TryStrToDate(texto, data)) throw EnParam(item.Alias(), mensagem);
    return data;
}

}  // namespace

TVorbDPPeriodoMovimento::TVorbDPPeriodoMovimento() {
    zvetPowerParam().SetCaption(QStringLiteral("Selecionar Período Movimentos"));
    zvetPowerParam()
        .Add(ParamInicio, TzvetTipoValor::Data)
        .SetCaption(QStringLiteral("Data Inicial"))
        .SetDicionario(QStringLiteral("DICDATA"))
        .SetRequired(true);
    zvetPowerParam()
        .Add(ParamFim, TzvetTipoValor::Data)
        .SetCaption(QStringLiteral("Data Final"))
        .SetDicionario(QStringLiteral("DICDATA"))
        .SetRequired(true);
}

QString TVorbDPPeriodoMovimento::PegarVerificaSelecao() {
    return QStringLiteral("CodigoEmpresa");
}

void TVorbDPPeriodoMovimento::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                               const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(QStringLiteral("70 Configurações"))
        .SetCaption(QStringLiteral("Selecionar Período Movimentos"))
        .SetMenuIndex(170)
        .SetShortCut(QStringLiteral("F8"))
        .SetImageIndex(91)
        .SetControlaDireito(false);
}

void TVorbDPPeriodoMovimento::Executar() {
    TnDMPowerParam::Executar();
    TnVariaveisExternas& variaveis = VariaveisExternas();
    const int estab = variaveis.Inteiro(QStringLiteral("gCodigoEstabAtiva"));
    if (estab == 0) throw EnParam(ParamInicio, Truskconsts::YumtSEmpresaFilialNaoSelecionado);
    const int empresa = variaveis.Inteiro(QStringLiteral("gCodigoEmpresaAtiva"));
    if (empresa == 0) throw EnParam(ParamInicio, Truskconsts::YumtSEmpresaFilialNaoSelecionado);

    const QDate inicio = lerData(Param(ParamInicio), Truskconsts::YumtSPeriodoCtbInicialInvalido);
    const QDate fim = lerData(Param(ParamFim), Truskconsts::YumtSPeriodoCtbFinalInvalido);
    if (inicio.isValid() && fim.isValid() && inicio > fim)
        throw EnParam(ParamInicio, Truskconsts::YumtSPeriodoCtbFinalMenor);

    // Only the existence of the establishment's configuration matters here.
    const QString sql =
        QStringLiteral("select DATAINICIALLCTOUSU, DATAFINALLCTOUSU from CFGESTABFIS where %1")
            .arg(QStringLiteral(" CODIGOEMPRESA = ") +
                 Nutil::ValorParaSQL(empresa, Nutil::SqlLiteralKind::Integer) +
                 QStringLiteral(" and CODIGOESTAB = ") +
                 Nutil::ValorParaSQL(estab, Nutil::SqlLiteralKind::Integer));
    if (!nDMConexao().ExecuteQuery(sql)->next())
        throw EnParam(ParamInicio, Truskconsts::YumtSEmpresaSemConfiguracao);

    TnDMSelecao& selecao = nDMSelecao();
    selecao.DefinirPeriodo(inicio, fim);
    selecao.ReconfigurarDM(QStringLiteral("DATALCTOFIS_MAIORIGUAL;DATALCTOFIS_MENORIGUAL"), false);
}
