#include "cfop/catalog/VorbDMOperacaoFis.h"

#include <QSqlDatabase>

#include "cfop/catalog/AcaoCatalogo.h"
#include "cfop/catalog/RegrasCatalogo.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMGruOperacaoFis)
VORB_REGISTRAR_ACOES(TVorbDMGruOperacaoFis)
VORB_REGISTRAR_CLASSE(TVorbDCGruOperacaoFis)
VORB_REGISTRAR_CLASSE(TVorbDMOperacaoFis)
VORB_REGISTRAR_ACOES(TVorbDMOperacaoFis)
VORB_REGISTRAR_CLASSE(TVorbDCOperacaoFis)
VORB_REGISTRAR_CLASSE(TVorbDMOperacaoFisItem)
VORB_REGISTRAR_ACOES(TVorbDMOperacaoFisItem)
VORB_REGISTRAR_CLASSE(TVorbDCOperacaoFisItem)
VORB_REGISTRAR_ACOES(TVorbDCOperacaoFisItem)

namespace {

using vorb::catalog::criarAcao;

const QString categoriaOperacoes = u"10 Configurações\\51 Operações Diversas"_s;

void declararGrupo(DescricaoModulo& d) {
    d.Tabela(u"GRUOPERACAOFIS"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOGRUOPERACAOFIS"_s)
        .Caption(u"Grupo para Operações Diversas"_s)
        .CadCons(u"VorbDCGruOperacaoFis"_s)
        .ChavePrimaria(u"CODIGOGRUOPERACAOFIS"_s)
        .PodeAlterarChave(false);
    d.inteiroPequeno(u"CODIGOGRUOPERACAOFIS"_s)
        .Required(true)
        .Dicionario(u"CODIGOGRUOPERACAOFIS"_s)
        .AutoIncrementar(true);
    d.texto(u"DESCRGRUOPERACAOFIS"_s, 50)
        .Required(true)
        .DisplayLabel(u"Descrição"_s)
        .Hint(u"Informe uma descrição para identificar o grupo de operações diversas"_s);
    d.texto(u"SIGLAESTADO"_s, 2).Dicionario(u"SIGLAESTADO"_s);
    d.inteiroPequeno(u"CODIGOMUNIC"_s)
        .Dicionario(u"CODIGOMUNIC"_s)
        .LinkKeyFields(u"SIGLAESTADO;CODIGOMUNIC"_s);
}

const QStringList simNao{u"Sim=1"_s, u"Não=0"_s};

void declararOperacao(DescricaoModulo& d) {
    d.Tabela(u"OPERACAOFIS"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOOPERACAOFIS"_s)
        .Caption(u"Operações Diversas"_s)
        .CadCons(u"VorbDCOperacaoFis"_s)
        .Relatorios({u"VorbRROperacaoFis"_s})
        .ChavePrimaria(u"CODIGOOPERACAOFIS"_s)
        .PodeAlterarChave(false);
    d.inteiroGrande(u"CODIGOOPERACAOFIS"_s)
        .Required(true)
        .Dicionario(u"CODIGOOPERACAOFIS"_s)
        .TipoControle(TnTipoControle::ntcPadrao)
        .DicListaProperty({u"TipoControle"_s});
    d.texto(u"DESCROPERACAOFIS"_s, 255)
        .Required(true)
        .DisplayLabel(u"Descrição"_s)
        .Hint(u"Informe uma descrição para identificar a operação diversa"_s);
    d.inteiroPequeno(u"CODIGOGRUOPERACAOFIS"_s).Required(true).Dicionario(u"CODIGOGRUOPERACAOFIS"_s);
    d.texto(u"LANCACFOP"_s, 1)
        .Required(true)
        .DisplayLabel(u"Relacionar com CFOP"_s)
        .NomesValores(simNao)
        .DefaultExpression(u"'0'"_s)
        .Hint(u"Informe SIM para usar esta operação no relacionamento com CFOP"_s);
    d.texto(u"LANCAOPECOMPL"_s, 1)
        .Required(true)
        .DisplayLabel(u"Operação Complementar por Entrada\\Saída"_s)
        .NomesValores(simNao)
        .DefaultExpression(u"'0'"_s)
        .Hint(u"Informe SIM para usar esta operação diversa nas operações complementares"_s);
    d.texto(u"LANCAOUTRAOPE"_s, 1)
        .Required(true)
        .DisplayLabel(u"Aceita Lançamento em Outras Operações"_s)
        .NomesValores(simNao)
        .DefaultExpression(u"'0'"_s)
        .Hint(u"Informe SIM para usar esta operação diversa nas outras operações"_s);
    d.texto(u"CLASSIFOPERACAOFIS"_s, 30)
        .DisplayLabel(u"Classificação"_s)
        .Hint(u"Informe uma classificação para demonstração nas consultas"_s);
    d.texto(u"CLASSIFDESCRI"_s, 300).Visible(false);
}

void declararItem(DescricaoModulo& d) {
    d.Tabela(u"OPERACAOFISITEM"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOOPERACAOFIS, T_T.CODIGOITEM"_s)
        .Caption(u"Sub-Itens para Operações Diversas"_s)
        .CadCons(u"VorbDCOperacaoFisItem"_s)
        .ChavePrimaria(u"CODIGOOPERACAOFIS;CODIGOITEM"_s)
        .PodeAlterarChave(false);
    d.inteiroGrande(u"CODIGOOPERACAOFIS"_s).Required(true).Dicionario(u"CODIGOOPERACAOFIS"_s);
    d.inteiroPequeno(u"CODIGOITEM"_s).Required(true).Dicionario(u"CODIGOITEM"_s).AutoIncrementar(true);
    d.texto(u"DESCRITEM"_s, 150)
        .Required(true)
        .DisplayLabel(u"Descrição"_s)
        .Hint(u"Informe uma descriçõa para este Sub-Item"_s);
    d.inteiroPequeno(u"OPERACAO"_s)
        .Required(true)
        .DisplayLabel(u"Tipo de Operação"_s)
        .DefaultExpression(u"1"_s)
        .NomesValores({u"Somar (Adição)=1"_s, u"Subtrair (Dedução)=2"_s})
        .Hint(
            u"Informe o tipo de operação aritmética a ser realizada com o valor na operação "
            "selecionada"_s);
}

const RegistroDescricaoModulo grupo("TVorbDMGruOperacaoFis", declararGrupo);
const RegistroDescricaoModulo grupoConsulta("TVorbDCGruOperacaoFis", [](DescricaoModulo& d) {
    d.Tabela(u"GRUOPERACAOFIS"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOGRUOPERACAOFIS"_s)
        .Caption(u"Grupo para Operações Diversas"_s)
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(u"VorbDMGruOperacaoFis"_s)
        .ChavePrimaria(u"CODIGOGRUOPERACAOFIS"_s);
    d.inteiroPequeno(u"CODIGOGRUOPERACAOFIS"_s).Dicionario(u"CODIGOGRUOPERACAOFIS"_s);
    d.texto(u"DESCRGRUOPERACAOFIS"_s, 50).DisplayLabel(u"Descrição"_s);
    d.texto(u"SIGLAESTADO"_s, 2).Dicionario(u"SIGLAESTADO"_s);
});
const RegistroDescricaoModulo operacao("TVorbDMOperacaoFis", declararOperacao);
const RegistroDescricaoModulo operacaoConsulta("TVorbDCOperacaoFis", [](DescricaoModulo& d) {
    d.Tabela(u"OPERACAOFIS"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOOPERACAOFIS"_s)
        .Caption(u"Operações Diversas"_s)
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(u"VorbDMOperacaoFis"_s)
        .ChavePrimaria(u"CODIGOOPERACAOFIS"_s);
    d.inteiroGrande(u"CODIGOOPERACAOFIS"_s)
        .Dicionario(u"CODIGOOPERACAOFIS"_s)
        .TipoControle(TnTipoControle::ntcPadrao)
        .DicListaProperty({u"TipoControle"_s});
    d.texto(u"CLASSIFDESCRI"_s, 300).DisplayLabel(u"Classificação / Descrição"_s);
    d.texto(u"DESCROPERACAOFIS"_s, 255).DisplayLabel(u"Descrição"_s);
    d.inteiroPequeno(u"CODIGOGRUOPERACAOFIS"_s).Dicionario(u"CODIGOGRUOPERACAOFIS"_s);
    d.texto(u"LANCACFOP"_s, 1).DisplayLabel(u"Relacionar com CFOP"_s).NomesValores(simNao);
    d.texto(u"LANCAOPECOMPL"_s, 1)
        .DisplayLabel(u"Operação Complementar por Entrada\\Saída"_s)
        .NomesValores(simNao);
    d.texto(u"LANCAOUTRAOPE"_s, 1)
        .DisplayLabel(u"Aceita Lançamento em Outras Operações"_s)
        .NomesValores(simNao);
    d.texto(u"CLASSIFOPERACAOFIS"_s, 30).DisplayLabel(u"Classificação"_s);
});
const RegistroDescricaoModulo item("TVorbDMOperacaoFisItem", declararItem);
const RegistroDescricaoModulo itemConsulta("TVorbDCOperacaoFisItem", [](DescricaoModulo& d) {
    d.Tabela(u"OPERACAOFISITEM"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOOPERACAOFIS, T_T.CODIGOITEM"_s)
        .Caption(u"Sub-Itens para Operações Diversas"_s)
        .OrdemCaption(u"Operações Diversas"_s)
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(u"VorbDMOperacaoFisItem"_s)
        .ChavePrimaria(u"CODIGOOPERACAOFIS;CODIGOITEM"_s);
    d.inteiroGrande(u"CODIGOOPERACAOFIS"_s).Dicionario(u"CODIGOOPERACAOFIS"_s);
    d.inteiroPequeno(u"CODIGOITEM"_s).Dicionario(u"CODIGOITEM"_s);
    d.texto(u"DESCRITEM"_s, 150).DisplayLabel(u"Descrição"_s);
});

// The LALUR registers that refer to a sub-item, in the order they are asked; a register without
// a name is named by no message. A table of a module not installed is not there to ask.
struct UsoSubItem {
    const char* tabela;
    const char* cadastro;
};
constexpr UsoSubItem usosSubItem[] = {
    {"CFOPIMPOSTOLA", "Configuração das Naturezas Lalur"},
    {"OUTRAOPERACAOLALUR", "Outras Operações Lalur"},
    {"TOTALLALUR", nullptr},
};

bool tabelaExiste(const QString& tabela) {
    for (const QString& existente : nDMConexao().database().tables())
        if (existente.compare(tabela, Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

void TVorbDMGruOperacaoFis::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                             const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = categoriaOperacoes,
               .caption = u"Grupo para Operações Diversas"_s,
               .ordem = 1,
               .menu = false,
               .direito = false});
}

void TVorbDMOperacaoFis::nClientDataSetBeforePost(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforePost(dataSet);
    const QString classificacao = dataSet.FieldByName(u"CLASSIFOPERACAOFIS").AsString().trimmed();
    const QString descricao = dataSet.FieldByName(u"DESCROPERACAOFIS").AsString().trimmed();
    dataSet.FieldByName(u"CLASSIFDESCRI")
        .SetAsString(classificacao.isEmpty() ? descricao : classificacao + u" - "_s + descricao);
}

void TVorbDMOperacaoFis::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                          const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = categoriaOperacoes,
               .caption = u"Operações Diversas"_s,
               .ordem = 2,
               .menu = false,
               .direito = false});
}

bool TVorbDMOperacaoFisItem::OperacaoAceitaSubItens(qint64 operacao) {
    return TnDMSQLDataSet::PegarTemRegistro(
        u"OPERACAOFIS"_s, u"CODIGOOPERACAOFIS"_s,
        Nutil::ValorParaSQL(u"CODIGOOPERACAOFIS"_s, u"="_s, operacao) +
            u" and CODIGOGRUOPERACAOFIS in (28, 29, 30) and (LANCACFOP = '1' or LANCAOUTRAOPE = '1')"_s);
}

void TVorbDMOperacaoFisItem::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    const TnClientDataSet& cds = nClientDataSet();
    const TnField& codigo = cds.FieldByName(u"CODIGOITEM");
    if (!codigo.IsNull() && (codigo.AsInteger() < 1 || codigo.AsInteger() > 9999))
        throw EnField(u"CODIGOITEM"_s, u"Código inválido! Deve ser maior que zero."_s);
    const TnField& operacao = cds.FieldByName(u"CODIGOOPERACAOFIS");
    if (!operacao.IsNull() && !OperacaoAceitaSubItens(operacao.AsLargeInt()))
        throw EnField(u"CODIGOOPERACAOFIS"_s,
                      u"Código da Operação inválido!\r\nA operação deve estar configurada para "
                      "permitir sub-itens."_s);
}

// Deleting a sub-item the LALUR still uses would change its assessments.
void TVorbDMOperacaoFisItem::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforeDelete(dataSet);
    const QString condicao =
        Nutil::ValorParaSQL(u"CODIGOOPERACAOFIS"_s, u"="_s,
                            dataSet.FieldByName(u"CODIGOOPERACAOFIS").AsFloat(),
                            Nutil::SqlLiteralKind::Float) +
        u" and "_s +
        Nutil::ValorParaSQL(u"CODIGOITEM"_s, u"="_s, dataSet.FieldByName(u"CODIGOITEM").AsInteger(),
                            Nutil::SqlLiteralKind::Integer);
    for (const UsoSubItem& uso : usosSubItem) {
        const QString tabela = QString::fromLatin1(uso.tabela);
        if (!tabelaExiste(tabela) || !TnDMSQLDataSet::PegarTemRegistro(tabela, u"CODIGOEMPRESA"_s, condicao))
            continue;
        if (!uso.cadastro)
            throw EnField(u"CODIGOITEM"_s, u"Esta exclusão pode afetar as apurações do Lalur!"_s);
        throw EnField(u"CODIGOITEM"_s,
                      u"Esta exclusão pode afetar as apurações do Lalur! \r\nExistem registros no "
                      "Cadastro %1 relacionados com este Item."_s.arg(
                          QLatin1Char('"') + QString::fromUtf8(uso.cadastro) + u'"'));
    }
}

void TVorbDMOperacaoFisItem::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                              const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(
        lista, onExecute, modulos, classe,
        {.categoria = u"70 Configurações\\110 Operações Diversas"_s, .caption = u"Sub-Itens"_s, .ordem = 10});
}

void TVorbDCOperacaoFisItem::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                              const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = u"10 Configurações\\51 Operações Diversas\\00 Consultas"_s,
               .caption = u"Sub-Itens"_s,
               .ordem = 5,
               .menu = false,
               .direito = false});
}
