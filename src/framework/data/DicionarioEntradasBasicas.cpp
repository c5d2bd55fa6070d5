// The dictionary entries that the general registers and the first books share: company,
// establishment, person, state and municipality codes, the fiscal codes (CFOP, SPED model,
// other operations), document keys, and the generic kinds of value (yes/no, date, month,
// money, sequence). A field's own settings in its module description win over these.
#include "framework/data/Dicionario.h"

namespace {

using Nutildicionario::TnDicionario;

// A code linked to a lookup twin and its register, showing one descriptive column.
TnDefinicao& codigoComLookup(TnDicionario& d, const char* entrada, const char* rotulo, const char* lookup,
                             const char* cadastro, const char* resultado) {
    TnDefinicao& definicao = d.entrada(QString::fromUtf8(entrada))
                                 .SetDisplayLabel(QString::fromUtf8(rotulo))
                                 .SetTipoControle(TnTipoControle::ntcLink)
                                 .SetLinkLookupDataSetNome(QString::fromUtf8(lookup))
                                 .SetLinkLookupResultField(QString::fromUtf8(resultado));
    if (*cadastro != '\0') definicao.SetLinkLookupCadastro(QString::fromUtf8(cadastro));
    return definicao;
}

void declarar(TnDicionario& d) {
    // Yes/no flags are CHAR(1) columns holding '1' or '0'.
    d.entrada("DICSIMNAO").SetNomesValores({"Sim=1", "Não=0"}).SetMaxLength(1);

    d.entrada("DICDATA")
        .SetTipoControle(TnTipoControle::ntcActData)
        .SetTipoData(TnTipoData::tdDataCompleta)
        .SetDisplayFormat("dd/mm/yyyy")
        .SetEditMask("!99/99/9999;1;_")
        .SetColunas(2);
    d.entrada("DICDATAMESANO")
        .SetTipoControle(TnTipoControle::ntcActData)
        .SetTipoData(TnTipoData::tdMesAno)
        .SetDisplayFormat("mm/yyyy")
        .SetEditMask("!99/9999;1;_")
        .SetColunas(2);

    // Money: 14 integer digits and 2 decimals.
    d.entrada("DICVALOR")
        .SetDisplayFormat("#,##0.00")
        .SetEditFormat("0.00")
        .SetDadoEscala(14)
        .SetDadoPrecisao(2)
        .SetAlignment(TnAlinhamento::Direita)
        .SetColunas(2);

    // Line numbers of detail rows (1, 2, 3 ... within the master), given when the row is stored.
    d.entrada("SEQSMALLINT")
        .SetDisplayLabel("Seq.")
        .SetHint("Sequência do registro")
        .SetAutoIncrementar(true)
        .SetMaxLength(4)
        .SetDadoEscala(4)
        .SetColunas(1);

    codigoComLookup(d, "CODIGOEMPRESA", "Empresa", "HaskDCEmpresa", "HaskDMEmpresa", "NOMEEMPRESA")
        .SetHint("Informe o código da empresa")
        .SetRequired(true)
        .SetMaxLength(4)
        .SetDadoEscala(4)
        .SetColunas(2);
    codigoComLookup(d, "CODIGOESTAB", "Estabelecimento", "HaskDCEstab", "HaskDMEstab", "NOMEESTAB")
        .SetHint("Informe o código do estabelecimento")
        .SetRequired(true)
        .SetLinkKeyFields("CODIGOEMPRESA;CODIGOESTAB")
        .SetMaxLength(4)
        .SetDadoEscala(4)
        .SetColunas(2);
    codigoComLookup(d, "CODIGOPESSOA", "Pessoa", "HaskDCPessoa", "HaskDMPessoa", "NOMEPESSOA")
        .SetHint("Informe o código, razão social ou CNPJ/CPF da pessoa")
        .SetMaxLength(9)
        .SetDadoEscala(9)
        .SetColunas(4);
    codigoComLookup(d, "SIGLAESTADO", "Estado", "HaskDCEstado", "HaskDMEstado", "NOMEESTADO")
        .SetHint("Informe a sigla do estado")
        .SetUpperCase(true)
        .SetMaxLength(2)
        .SetColunas(1);
    // Municipalities are numbered within their state.
    codigoComLookup(d, "CODIGOMUNIC", "Município", "HaskDCMunicipio", "HaskDMMunicipio", "NOMEMUNIC")
        .SetHint("Informe o código do município")
        .SetLinkKeyFields("SIGLAESTADO;CODIGOMUNIC")
        .SetLinkLookupKeyFields("SIGLAESTADO;CODIGOMUNIC")
        .SetMaxLength(4)
        .SetDadoEscala(4)
        .SetColunas(2);
    codigoComLookup(d, "CODIGOMUNICIPIO", "Município", "HaskDCMunicipio", "HaskDMMunicipio", "NOMEMUNIC")
        .SetHint("Informe o código do município")
        .SetLinkKeyFields("SIGLAESTADO;CODIGOMUNIC")
        .SetLinkLookupKeyFields("SIGLAESTADO;CODIGOMUNIC")
        .SetMaxLength(9)
        .SetDadoEscala(9)
        .SetColunas(2);

    codigoComLookup(d, "CODIGOCFOP", "CFOP", "VorbDCCFOP", "VorbDMCFOP", "DESCRCFOP")
        .SetHint("Informe o código fiscal de operação (CFOP)")
        .SetColunas(2);
    // The SPED models are a fixed table without a register of their own.
    codigoComLookup(d, "CDMODELOSPED", "Modelo", "VorbDCModeloDocumentoSPED", "", "DESCRICAO")
        .SetHint("Informe o modelo do documento fiscal conforme a tabela do SPED")
        .SetLinkLookupKeyFields("CODIGOMODELO")
        .SetLinkDirecionaCadastro(false)
        .SetUpperCase(true)
        .SetMaxLength(2)
        .SetColunas(1);
    codigoComLookup(d, "CODIGOOPERACAOFIS", "Operação", "VorbDCOperacaoFis", "VorbDMOperacaoFis",
                    "CLASSIFDESCRI")
        .SetHint("Informe o código da operação")
        .SetMaxLength(10)
        .SetDadoEscala(10)
        .SetDadoPrecisao(0)
        .SetColunas(2);

    // Document keys: numbered per company.
    codigoComLookup(d, "CHAVELCTOFISENT", "Lançamento", "VorbDCLctoFisEnt", "VorbDMLctoFisEnt", "NUMERONF")
        .SetLinkKeyFields("CODIGOEMPRESA;CHAVELCTOFISENT")
        .SetMaxLength(10)
        .SetDadoEscala(10)
        .SetColunas(2);
    codigoComLookup(d, "CHAVELCTOFISSAI", "Lançamento", "VorbDCLctoFisSai", "VorbDMLctoFisSai", "NUMERONF")
        .SetLinkKeyFields("CODIGOEMPRESA;CHAVELCTOFISSAI")
        .SetMaxLength(10)
        .SetDadoEscala(10)
        .SetColunas(2);

    // Stamps the framework writes; an import never brings them.
    d.entrada("ORIGEMDADO")
        .SetDisplayLabel("Origem")
        .SetNomesValores({"Automático=1", "Digitado=2", "Importado=3"})
        .SetImportar(false)
        .SetReadOnly(true);
    d.entrada("CODIGOUSUARIO")
        .SetDisplayLabel("Usuário")
        .SetImportar(false)
        .SetReadOnly(true)
        .SetMaxLength(4);

    // Fields of the fiscal documents that both books carry.
    codigoComLookup(d, "CODIGOHISTFIS", "Histórico", "VorbDCHistoricoFis", "VorbDMHistoricoFis",
                    "DESCRHISTFIS")
        .SetHint("Informe o código do histórico/observação do documento fiscal")
        .SetMaxLength(4)
        .SetDadoEscala(4)
        .SetColunas(2);
    // The payment means of the NF-e (tPag).
    d.entrada("MEIOPAGAMENTO")
        .SetDisplayLabel("Meio de Pagamento")
        .SetHint("Informe o meio de pagamento do documento fiscal")
        .SetNomesValores({"Dinheiro=1", "Cheque=2", "Cartão de Crédito=3", "Cartão de Débito=4",
                          "Crédito Loja=5", "Vale Alimentação=10", "Vale Refeição=11", "Vale Presente=12",
                          "Vale Combustível=13", "Boleto Bancário=15", "Depósito Bancário=16",
                          "Pagamento Instantâneo (PIX)=17", "Transferência bancária, Carteira Digital=18",
                          "Programa de fidelidade=19", "Sem pagamento=90", "Outros=99"})
        .SetMaxLength(2);
    // The document situation of the SPED (field COD_SIT).
    d.entrada("CDSITUACAOSPED")
        .SetDisplayLabel("Situação")
        .SetHint("Informe a situação do documento fiscal conforme a tabela do SPED")
        .SetNomesValores({"Documento regular=0", "Escrituração extemporânea de documento regular=1",
                          "Documento cancelado=2", "Escrituração extemporânea de documento cancelado=3",
                          "NF-e, NFC-e ou CT-e denegado=4", "NF-e, NFC-e ou CT-e com numeração inutilizada=5",
                          "Documento fiscal complementar=6",
                          "Escrituração extemporânea de documento complementar=7",
                          "Documento fiscal emitido com base em regime especial ou norma específica=8"})
        .SetMaxLength(2);

    d.entrada("DICTIPOCTE")
        .SetDisplayLabel("Tipo do CT-e")
        .SetNomesValores(
            {"CT-e Normal=0", "CT-e de Complemento de Valores=1", "CT-e de Anulação=2", "CT-e Substituto=3"});
}

const Nutildicionario::RegistroDicionario registro(declarar);

}  // namespace
