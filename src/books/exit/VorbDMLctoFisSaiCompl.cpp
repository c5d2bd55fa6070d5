#include "books/exit/VorbDMLctoFisSaiCompl.h"

#include "framework/core/Errors.h"
#include "framework/dataset/TnClientDataSet.h"

using namespace Qt::StringLiterals;

namespace {

namespace R = vorb::detail_record;
namespace L = vorb::complementary_lines;

void campos(DescricaoModulo& d, bool consulta) {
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
        L::DeclararProduto(d, consulta);
    }
    L::DeclararBase(d, consulta);
    if (!consulta) L::DeclararAliquota(d, consulta);
    L::DeclararValor(d, consulta);
    if (consulta) return;
    // Typed outside RS, and in RS only for operation 122535.
    L::DeclararValorOutros(d, consulta)
        .ExpressaoEnabled(
            u"OR([AND([IGUAL(CODIGOOPERACAOFIS,122535),IGUAL(EXTERNO(\"PEGARESTADOESTAB\",[CODIGOEMPRESA,"
            u"CODIGOESTAB]),\"RS\")]), DIFERENTE(EXTERNO(\"PEGARESTADOESTAB\",[CODIGOEMPRESA,CODIGOESTAB]),"
            u"\"RS\")])"_s);
    L::DeclararDescricao(d);
    d.texto(u"CODIGOAJUSTE"_s, 20)
        .DisplayLabel(u"Ajuste SPED"_s)
        .Dicionario(u"AUTOCODIGOAJUSTE"_s)
        .CaptionSeparador(u"SPED Fiscal"_s)
        .Hint(u"Códigos de Ajuste do SPED"_s);
    L::DeclararObservacao(d).LinkKeyFields(u"CodigoEmpresa;CodigoObs"_s);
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
