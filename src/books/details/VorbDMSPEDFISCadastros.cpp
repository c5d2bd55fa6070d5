#include "books/details/VorbDMSPEDFISCadastros.h"

#include "books/details/LctoFisDetalhe.h"
#include "framework/core/Errors.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace Qt::StringLiterals;

namespace {

using vorb::detail_record::Declaracao;
using vorb::detail_record::Livro;

void codigoEmpresa(DescricaoModulo& d) {
    d.campoEmpresa().LinkKeyFields(u"CODIGOEMPRESA"_s);
}

void codigoProduto(DescricaoModulo& d) {
    d.inteiroGrande(u"CODIGOPRODUTO"_s)
        .Required(true)
        .Dicionario(u"CODIGOPRODUTO"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOPRODUTO"_s);
}

const Declaracao SPED0175{
    .classe = u"TVorbDMSPEDFIS0175"_s,
    .consulta = u"TVorbDCSPEDFIS0175"_s,
    .livro = Livro::Cadastro,
    .tabela = u"SPEDFIS0175"_s,
    .caption = u"SPED 0175 (Clientes / Fornecedor Histórico)"_s,
    .chave = {u"CODIGOPESSOA"_s, u"DATAALTER"_s, u"NUMCAMPO"_s},
    .acao = {.caption = u"0175 (Clientes / Fornecedor Histórico)"_s,
             .ordem = 10,
             .separador = true,
             .criarHTTP = true},
    .campos =
        [](DescricaoModulo& d, bool consulta) {
            // Rows typed from an old file are corrected on the grid, key included.
            if (!consulta) d.PodeAlterarChave(true);
            d.inteiro(u"CODIGOPESSOA"_s)
                .Required(true)
                .Dicionario(u"CODIGOPESSOA"_s)
                .LinkKeyFields(u"CODIGOPESSOA"_s);
            d.data(u"DATAALTER"_s).Required(true).DisplayLabel(u"Data Alteração"_s).Dicionario(u"DICDATA"_s);
            d.inteiro(u"NUMCAMPO"_s).Required(true).DisplayLabel(u"Nr. Campo"_s);
            d.texto(u"VLRANTERIOR"_s, 100).DisplayLabel(u"Valor Anterior"_s);
        },
};

const Declaracao SPED0190{
    .classe = u"TVorbDMUNIDMEDIDANOME"_s,
    .consulta = u"TVorbDCUnidMedidaNome"_s,
    .livro = Livro::Cadastro,
    .tabela = u"UNIDMEDIDANOME"_s,
    .caption = u"SPED 0190 (Unidade de Medida)"_s,
    .chave = {u"CODIGOEMPRESA"_s, u"CODIGOUN"_s},
    .acao = {.caption = u"0190 (Unidade de Medida)"_s, .ordem = 50, .separador = true, .criarHTTP = true},
    .acaoConsulta = {.ordem = 12, .separador = true},
    .selecao = u"CODIGOEMPRESA"_s,
    .ordemCaption = u"Sigla"_s,
    .campos =
        [](DescricaoModulo& d, bool) {
            codigoEmpresa(d);
            d.texto(u"CODIGOUN"_s, 10).Required(true).DisplayLabel(u"Sigla"_s);
            d.texto(u"NOMEUN"_s, 100).Required(true).DisplayLabel(u"Descrição"_s);
        },
};

const Declaracao SPED0205{
    .classe = u"TVorbDMSPEDFIS0205"_s,
    .consulta = u"TVorbDCSPEDFIS0205"_s,
    .livro = Livro::Cadastro,
    .tabela = u"SPEDFIS0205"_s,
    .caption = u"SPED 0205 (Histórico de Alterações)"_s,
    .chave = {u"CODIGOEMPRESA"_s, u"CODIGOPRODUTO"_s, u"DATAALTER"_s, u"NUMCAMPO"_s},
    .acao = {.caption = u"0205 (Histórico de Alterações)"_s, .ordem = 60, .criarHTTP = true},
    .selecao = u"CodigoEmpresa"_s,
    .campos =
        [](DescricaoModulo& d, bool consulta) {
            codigoEmpresa(d);
            codigoProduto(d);
            if (!consulta) d.data(u"DATAINI"_s).DisplayLabel(u"Data Inicial"_s);
            d.data(u"DATAALTER"_s).Required(true).DisplayLabel(u"Data Alter."_s);
            d.inteiro(u"NUMCAMPO"_s)
                .Required(true)
                .DisplayLabel(u"Nr. Campo"_s)
                .Hint(u"Informe o campo de acordo com o Layout do SPED"_s)
                .NomesValores({u"2 - Código Anterior=2"_s, u"3 - Descrição Anterior=3"_s});
            d.texto(u"VLRANTERIOR"_s, 120).DisplayLabel(u"Valor Anterior"_s);
        },
};

const Declaracao SPED0220{
    .classe = u"TVorbDMSPEDFIS0220"_s,
    .consulta = u"TVorbDCSPEDFIS0220"_s,
    .livro = Livro::Cadastro,
    .tabela = u"SPEDFIS0220"_s,
    .caption = u"SPED 0220 (Fatores de Conversão)"_s,
    .chave = {u"CODIGOEMPRESA"_s, u"CODIGOPRODUTO"_s, u"CODIGOUN"_s},
    .acao = {.caption = u"0220 (Fatores de Conversão)"_s, .ordem = 80, .criarHTTP = true},
    .acaoConsulta = {.ordem = 25},
    .selecao = u"CODIGOEMPRESA"_s,
    .ordemCaption = u"Produto / Unidade Medida"_s,
    .campos =
        [](DescricaoModulo& d, bool consulta) {
            codigoEmpresa(d);
            codigoProduto(d);
            d.texto(u"CODIGOUN"_s, 10)
                .Required(true)
                .DisplayLabel(u"Unidade de Medida"_s)
                .Hint(u"Informe a sigla da unidade de medida"_s)
                .LinkLookupCadastro(u"VorbDMUnidMedidaNome"_s)
                .LinkLookupDataSetNome(u"VorbDCUnidMedidaNome"_s)
                .LinkKeyFields(u"CodigoEmpresa;CodigoUn"_s)
                .LinkLookupKeyFields(u"CodigoEmpresa;CodigoUn"_s)
                .LinkLookupResultField(u"NomeUn"_s);
            d.decimal(u"FATOR"_s, 18, 6)
                .DisplayLabel(u"Fator"_s)
                .DisplayFormat(u"#,##0.000000"_s)
                .Hint(u"Informe o fator de converção"_s);
            if (!consulta)
                d.texto(u"CODIGOBARRAS"_s, 100).DisplayLabel(u"Código de Barra"_s).DisplayWidth(100);
        },
};

const Declaracao SPED0450{
    .classe = u"TVorbDMSPEDFIS0450"_s,
    .consulta = u"TVorbDCSPEDFIS0450"_s,
    .livro = Livro::Cadastro,
    .tabela = u"SPEDFIS0450"_s,
    .caption = u"SPED 0450 (Tabela Informação Complementar)"_s,
    .chave = {u"CODIGOEMPRESA"_s, u"CODIGOINFCOMPL"_s},
    .acao = {.caption = u"0450 (Tabela Informação Complementar)"_s, .ordem = 90, .criarHTTP = true},
    .acaoConsulta = {.ordem = 30},
    .selecao = u"CODIGOEMPRESA"_s,
    .ordem = {u"CODIGOINFCOMPL"_s},
    .ordemCaption = u"Informação Complementar"_s,
    .campos =
        [](DescricaoModulo& d, bool) {
            codigoEmpresa(d);
            d.texto(u"CODIGOINFCOMPL"_s, 6)
                .Required(true)
                .DisplayLabel(u"Informação Complementar"_s)
                .Hint(u"Informe o código da informação complementar do documento fiscal"_s);
            d.texto(u"DESCRINFCOMPL"_s, 300)
                .Required(true)
                .DisplayLabel(u"Descrição"_s)
                .Hint(
                    u"Informação complementar existente no documento fiscal, espécie de normas legais, poder "
                    u"normativo, número, capitulação, data e demais referências pertinentes com indicação "
                    u"referentes ao tributo"_s);
            d.Atributos(u"CODIGOEMPRESA, CODIGOINFCOMPL, DESCRINFCOMPL"_s);
        },
};

const Declaracao SPED0460{
    .classe = u"TVorbDMSPEDFIS0460"_s,
    .consulta = u"TVorbDCSPEDFIS0460"_s,
    .livro = Livro::Cadastro,
    .tabela = u"SPEDFIS0460"_s,
    .caption = u"SPED 0460 (Observações Lançamento Fiscal)"_s,
    .chave = {u"CODIGOEMPRESA"_s, u"CODIGOOBS"_s},
    .acao = {.caption = u"0460 (Observações Lançamento Fiscal)"_s, .ordem = 100, .criarHTTP = true},
    .selecao = u"CODIGOEMPRESA"_s,
    .ordem = {u"CODIGOOBS"_s},
    .ordemCaption = u"Observação"_s,
    .campos =
        [](DescricaoModulo& d, bool) {
            codigoEmpresa(d);
            d.texto(u"CODIGOOBS"_s, 6).Required(true).DisplayLabel(u"Observação"_s);
            d.texto(u"DESCROBS"_s, 300).Required(true).DisplayLabel(u"Descrição"_s);
        },
};

}  // namespace

VORB_REGISTRAR_DETALHE(TVorbDMSPEDFIS0175, TVorbDCSPEDFIS0175, SPED0175)
VORB_REGISTRAR_DETALHE(TVorbDMUNIDMEDIDANOME, TVorbDCUnidMedidaNome, SPED0190)
VORB_REGISTRAR_DETALHE(TVorbDMSPEDFIS0205, TVorbDCSPEDFIS0205, SPED0205)
VORB_REGISTRAR_DETALHE(TVorbDMSPEDFIS0220, TVorbDCSPEDFIS0220, SPED0220)
VORB_REGISTRAR_DETALHE(TVorbDMSPEDFIS0450, TVorbDCSPEDFIS0450, SPED0450)
VORB_REGISTRAR_DETALHE(TVorbDMSPEDFIS0460, TVorbDCSPEDFIS0460, SPED0460)

bool TVorbDMSPEDFIS0220::EhCodigoBarrasDoProduto(const QString& codigoBarras) const {
    const TnClientDataSet& cds = nClientDataSet();
    return TnDMSQLDataSet::PegarTemRegistro(
        u"PRODUTO"_s, u"CODBARRA"_s,
        Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, cds.FieldByName(u"CODIGOEMPRESA").Value()) +
            u" and "_s +
            Nutil::ValorParaSQL(u"CODIGOPRODUTO"_s, u"="_s, cds.FieldByName(u"CODIGOPRODUTO").Value()) +
            u" and "_s + Nutil::ValorParaSQL(u"CODBARRA"_s, u"="_s, codigoBarras));
}

void TVorbDMSPEDFIS0220::ValidarDado() {
    TVorbDMCadastroSPED::ValidarDado();
    const QString codigoBarras = nClientDataSet().FieldByName(u"CODIGOBARRAS").AsString();
    if (!codigoBarras.isEmpty() && EhCodigoBarrasDoProduto(codigoBarras))
        throw EnError(u"O código de barras informado não pode ser igual ao código de barras do produto"_s);
}
