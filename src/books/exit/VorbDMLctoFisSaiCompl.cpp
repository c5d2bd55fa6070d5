#include "books/exit/VorbDMLctoFisSaiCompl.h"

#include "framework/core/Errors.h"
#include "framework/dataset/TnClientDataSet.h"

using namespace Qt::StringLiterals;

namespace {

namespace R = vorb::detail_record;

CampoDescrito& dinheiro(DescricaoModulo& d, const QString& campo, const QString& rotulo) {
    return R::DeclararValor(d, campo, rotulo);
}

void campos(DescricaoModulo& d, bool consulta) {
    const auto evento = [&](const char* nome) {
        return consulta ? QString() : u"nClientDataSet"_s + QLatin1String(nome);
    };
    d.campo(u"SEQ"_s).Dicionario(u"SEQSMALLINT"_s).CaptionSeparador(u"Complementar"_s);
    d.inteiroGrande(u"CODIGOOPERACAOFIS"_s)
        .Required(true)
        .Dicionario(u"CODIGOOPERACAOFIS"_s)
        .LinkKeyFields(u"CODIGOOPERACAOFIS"_s);
    if (!consulta) {
        d.inteiroPequeno(u"ORIGEM"_s).Dicionario(u"ORIGEMDADO"_s).Visible(false).Importar(true);
        d.inteiro(u"CODIGOCFOP"_s).Dicionario(u"CODIGOCFOPCOMPLSAI"_s).MaxLength(9);
        d.decimal(u"ALIQIMPOSTO"_s, 18, 2)
            .Dicionario(u"ALIQIMPOSTOSAICFOPLCTO"_s)
            .DisplayLabel(u"Aliquota (Natureza)"_s)
            .DisplayFormat(u"#,##0.00"_s)
            .Hint(u"Informe a alíquota do Imposto para este código fiscal de operação (CFOP)"_s);
        d.inteiroGrande(u"CODIGOPRODUTO"_s)
            .Dicionario(u"CODIGOPRODUTO"_s)
            .LinkKeyFields(u"CODIGOEMPRESA;CODIGOPRODUTO"_s)
            .OnSetText(evento("CODIGOPRODUTOSetText"));
    }
    dinheiro(d, u"BASECALCULOCOMPL"_s, u"Base Cálculo"_s)
        .Required(true)
        .MaxLength(16)
        .Hint(u"Informe a base de cálculo complementar"_s)
        .DefOnEnter(evento("BASECALCULOCOMPLDefIntEnter"))
        .DefOnExit(evento("ZerarVazioDefIntExit"))
        .OnChange(evento("BaseAliqChange"));
    if (!consulta)
        dinheiro(d, u"ALIQCOMPL"_s, u"Alíquota"_s)
            .Required(true)
            .MaxLength(6)
            .Hint(u"Informe a alíquota complementar"_s)
            .DefOnEnter(evento("ALIQCOMPLDefIntEnter"))
            .DefOnExit(evento("ZerarVazioDefIntExit"))
            .OnChange(evento("BaseAliqChange"));
    dinheiro(d, u"VALORCOMPL"_s, u"Valor"_s)
        .Required(true)
        .Hint(u"Informe o valor para imposto complementar"_s)
        .ForcarValor(true)
        .DefOnEnter(evento("VALORCOMPLDefIntEnter"));
    if (consulta) return;
    dinheiro(d, u"VALOROUTROS"_s, u"Outros Valores"_s)
        .ExpressaoEnabled(
            u"OR([AND([IGUAL(CODIGOOPERACAOFIS,122535),IGUAL(EXTERNO(\"PEGARESTADOESTAB\",[CODIGOEMPRESA,"
            u"CODIGOESTAB]),\"RS\")]), DIFERENTE(EXTERNO(\"PEGARESTADOESTAB\",[CODIGOEMPRESA,CODIGOESTAB]),"
            u"\"RS\")])"_s)
        .DefOnEnter(evento("VALOROUTROSDefIntEnter"));
    d.texto(u"DESCRICAOCOMPL"_s, 300)
        .DisplayLabel(u"Descrição Complementar"_s)
        .ExpressaoVisible(
            u"IGUAL ( EXTERNO(\"PEGARESTADOESTABSELECAO\" , [CODIGOEMPRESA, CODIGOESTAB]) , \"SC\" )\n"_s);
    d.texto(u"CODIGOAJUSTE"_s, 20)
        .DisplayLabel(u"Ajuste SPED"_s)
        .Dicionario(u"AUTOCODIGOAJUSTE"_s)
        .CaptionSeparador(u"SPED Fiscal"_s)
        .Hint(u"Códigos de Ajuste do SPED"_s);
    d.texto(u"CODIGOOBS"_s, 6)
        .DisplayLabel(u"Observação 0460"_s)
        .CaptionSeparador(u"Obs. Lançamento Fiscal"_s)
        .Hint(u"Informe o código de observação para o lançamento fiscal"_s)
        .LinkKeyFields(u"CodigoEmpresa;CodigoObs"_s);
    d.texto(u"COMPLOBS"_s, 300)
        .DisplayLabel(u"Complemento"_s)
        .Hint(u"Informe um complemento para a observação"_s);
    d.texto(u"CODOBS0450"_s, 6)
        .DisplayLabel(u"Observação 0450"_s)
        .CaptionSeparador(u"Tab. Inf. Complementar"_s)
        .Hint(u"Informe o código de observação para o lançamento fiscal"_s)
        .LinkKeyFields(u"CODOBS0450"_s)
        .ExpressaoEnabled(u"EXTERNO(\"HABILITARINFCOMPL0450\" , [])"_s);
    d.texto(u"COMPLOBS0450"_s, 300)
        .DisplayLabel(u"Complemento"_s)
        .Hint(u"Informe um complemento para a observação"_s);
}

const R::Declaracao Compl{
    .classe = u"TVorbDMLctoFisSaiCompl"_s,
    .consulta = u"TVorbDCLctoFisSaiCompl"_s,
    .livro = R::Livro::Saida,
    .tabela = u"LCTOFISSAICOMPL"_s,
    .caption = u"Saídas - Complementares"_s,
    .chave = {u"SEQ"_s},
    .acao = {.caption = u"Complementares"_s,
             .ordem = 30,
             .separador = true,
             .categoria = u"20 Movimentos\\20 Saídas"_s},
    .acaoConsulta = {.caption = u"Complementares"_s,
                     .ordem = 2,
                     .categoria = u"02 Movimentos\\20 Saídas\\00 Consultas"_s},
    .ordemCaption = u"Complementares"_s,
    .tipoForm = TnTipoForm::ntfCadPersonalizado,
    .campos = campos,
};

// The web client's name for the same lines: an action of its own, opened by name only.
const R::Declaracao ComplCloud{
    .classe = u"TVorbDMLctoFisSaiComplCloud"_s,
    .consulta = u"TVorbDCLctoFisSaiCompl"_s,
    .livro = R::Livro::Saida,
    .tabela = u"LCTOFISSAICOMPL"_s,
    .caption = u"Saídas - Complementares"_s,
    .chave = {u"SEQ"_s},
    .acao = {.caption = u"Complementares"_s,
             .ordem = 2,
             .categoria = u"02 Movimentos\\20 Saídas"_s,
             .soPorNome = true},
    .ordemCaption = u"Complementares"_s,
    .tipoForm = TnTipoForm::ntfCadPersonalizado,
    .comConsulta = false,
    .campos = campos,
};

}  // namespace

VORB_REGISTRAR_DETALHE(TVorbDMLctoFisSaiCompl, TVorbDCLctoFisSaiCompl, Compl)
VORB_REGISTRAR_DETALHE_SEM_CONSULTA(TVorbDMLctoFisSaiComplCloud, ComplCloud)

void TVorbDMLctoFisSaiCompl::ValidarAntesValores() {
    if (operacao() == 11676 && !temProduto())
        throw EnField(u"CODIGOPRODUTO"_s, u"Produto obrigatório para tipo de operação 11676!"_s);
}
