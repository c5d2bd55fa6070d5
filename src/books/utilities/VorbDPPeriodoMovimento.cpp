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

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDPPeriodoMovimento)
VORB_REGISTRAR_ACOES(TVorbDPPeriodoMovimento)

namespace {

const QString ParamInicio = u"pDATALCTOFIS_MAIORIGUAL"_s;
const QString ParamFim = u"pDATALCTOFIS_MENORIGUAL"_s;

// An empty text leaves the date null (0); a text that is not a date is refused on its parameter.
QDate lerData(const TzvetParamItem& item, const QString& mensagem) {
    const QString texto = item.AsString().trimmed();
    QDate data;
    if (!texto.isEmpty() && !Nutil::TryStrToDate(texto, data)) throw EnParam(item.Alias(), mensagem);
    return data;
}

}  // namespace

TVorbDPPeriodoMovimento::TVorbDPPeriodoMovimento() {
    zvetPowerParam().SetCaption(u"Selecionar Período Movimentos"_s);
    zvetPowerParam()
        .Add(ParamInicio, TzvetTipoValor::Data)
        .SetCaption(u"Data Inicial"_s)
        .SetDicionario(u"DICDATA"_s)
        .SetRequired(true);
    zvetPowerParam()
        .Add(ParamFim, TzvetTipoValor::Data)
        .SetCaption(u"Data Final"_s)
        .SetDicionario(u"DICDATA"_s)
        .SetRequired(true);
}

QString TVorbDPPeriodoMovimento::PegarVerificaSelecao() {
    return u"CodigoEmpresa"_s;
}

void TVorbDPPeriodoMovimento::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                               const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(u"70 Configurações"_s)
        .SetCaption(u"Selecionar Período Movimentos"_s)
        .SetMenuIndex(170)
        .SetShortCut(u"F8"_s)
        .SetImageIndex(91)
        .SetControlaDireito(false);
}

void TVorbDPPeriodoMovimento::Executar() {
    TnDMPowerParam::Executar();
    TnVariaveisExternas& variaveis = VariaveisExternas();
    const int estab = variaveis.Inteiro(u"gCodigoEstabAtiva"_s);
    if (estab == 0) throw EnParam(ParamInicio, Truskconsts::YumtSEmpresaFilialNaoSelecionado);
    const int empresa = variaveis.Inteiro(u"gCodigoEmpresaAtiva"_s);
    if (empresa == 0) throw EnParam(ParamInicio, Truskconsts::YumtSEmpresaFilialNaoSelecionado);

    const QDate inicio = lerData(Param(ParamInicio), Truskconsts::YumtSPeriodoCtbInicialInvalido);
    const QDate fim = lerData(Param(ParamFim), Truskconsts::YumtSPeriodoCtbFinalInvalido);
    if (inicio.isValid() && fim.isValid() && inicio > fim)
        throw EnParam(ParamInicio, Truskconsts::YumtSPeriodoCtbFinalMenor);

    // Only the existence of the establishment's configuration matters here.
    const QString sql = u"select DATAINICIALLCTOUSU, DATAFINALLCTOUSU from CFGESTABFIS where %1"_s.arg(
        u" CODIGOEMPRESA = "_s + Nutil::ValorParaSQL(empresa, Nutil::SqlLiteralKind::Integer) +
        u" and CODIGOESTAB = "_s + Nutil::ValorParaSQL(estab, Nutil::SqlLiteralKind::Integer));
    if (!nDMConexao().ExecuteQuery(sql)->next())
        throw EnParam(ParamInicio, Truskconsts::YumtSEmpresaSemConfiguracao);

    TnDMSelecao& selecao = nDMSelecao();
    selecao.DefinirPeriodo(inicio, fim);
    selecao.ReconfigurarDM(u"DATALCTOFIS_MAIORIGUAL;DATALCTOFIS_MENORIGUAL"_s, false);
}
