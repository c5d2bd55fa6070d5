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

const QString categoriaOperacoes = QStringLiteral("10 Configurações\\51 Operações Diversas");

void declararGrupo(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("GRUOPERACAOFIS"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOGRUOPERACAOFIS"))
        .Caption(QStringLiteral("Grupo para Operações Diversas"))
        .CadCons(QStringLiteral("VorbDCGruOperacaoFis"))
        .ChavePrimaria(QStringLiteral("CODIGOGRUOPERACAOFIS"))
        .PodeAlterarChave(false);
    d.inteiroPequeno(QStringLiteral("CODIGOGRUOPERACAOFIS"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOGRUOPERACAOFIS"))
        .AutoIncrementar(true);
    d.texto(QStringLiteral("DESCRGRUOPERACAOFIS"), 50)
        .Required(true)
        .DisplayLabel(QStringLiteral("Descrição"))
        .Hint(QStringLiteral("Informe uma descrição para identificar o grupo de operações diversas"));
    d.texto(QStringLiteral("SIGLAESTADO"), 2).Dicionario(QStringLiteral("SIGLAESTADO"));
    d.inteiroPequeno(QStringLiteral("CODIGOMUNIC"))
        .Dicionario(QStringLiteral("CODIGOMUNIC"))
        .LinkKeyFields(QStringLiteral("SIGLAESTADO;CODIGOMUNIC"));
}

const QStringList simNao{QStringLiteral("Sim=1"), QStringLiteral("Não=0")};

void declararOperacao(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("OPERACAOFIS"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOOPERACAOFIS"))
        .Caption(QStringLiteral("Operações Diversas"))
        .CadCons(QStringLiteral("VorbDCOperacaoFis"))
        .Relatorios({QStringLiteral("VorbRROperacaoFis")})
        .ChavePrimaria(QStringLiteral("CODIGOOPERACAOFIS"))
        .PodeAlterarChave(false);
    d.inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOOPERACAOFIS"))
        .TipoControle(TnTipoControle::ntcPadrao)
        .DicListaProperty({QStringLiteral("TipoControle")});
    d.texto(QStringLiteral("DESCROPERACAOFIS"), 255)
        .Required(true)
        .DisplayLabel(QStringLiteral("Descrição"))
        .Hint(QStringLiteral("Informe uma descrição para identificar a operação diversa"));
    d.inteiroPequeno(QStringLiteral("CODIGOGRUOPERACAOFIS"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOGRUOPERACAOFIS"));
    d.texto(QStringLiteral("LANCACFOP"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Relacionar com CFOP"))
        .NomesValores(simNao)
        .DefaultExpression(QStringLiteral("'0'"))
        .Hint(QStringLiteral("Informe SIM para usar esta operação no relacionamento com CFOP"));
    d.texto(QStringLiteral("LANCAOPECOMPL"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Operação Complementar por Entrada\\Saída"))
        .NomesValores(simNao)
        .DefaultExpression(QStringLiteral("'0'"))
        .Hint(QStringLiteral("Informe SIM para usar esta operação diversa nas operações complementares"));
    d.texto(QStringLiteral("LANCAOUTRAOPE"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Aceita Lançamento em Outras Operações"))
        .NomesValores(simNao)
        .DefaultExpression(QStringLiteral("'0'"))
        .Hint(QStringLiteral("Informe SIM para usar esta operação diversa nas outras operações"));
    d.texto(QStringLiteral("CLASSIFOPERACAOFIS"), 30)
        .DisplayLabel(QStringLiteral("Classificação"))
        .Hint(QStringLiteral("Informe uma classificação para demonstração nas consultas"));
    d.texto(QStringLiteral("CLASSIFDESCRI"), 300).Visible(false);
}

void declararItem(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("OPERACAOFISITEM"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOOPERACAOFIS, T_T.CODIGOITEM"))
        .Caption(QStringLiteral("Sub-Itens para Operações Diversas"))
        .CadCons(QStringLiteral("VorbDCOperacaoFisItem"))
        .ChavePrimaria(QStringLiteral("CODIGOOPERACAOFIS;CODIGOITEM"))
        .PodeAlterarChave(false);
    d.inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOOPERACAOFIS"));
    d.inteiroPequeno(QStringLiteral("CODIGOITEM"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOITEM"))
        .AutoIncrementar(true);
    d.texto(QStringLiteral("DESCRITEM"), 150)
        .Required(true)
        .DisplayLabel(QStringLiteral("Descrição"))
        .Hint(QStringLiteral("Informe uma descriçõa para este Sub-Item"));
    d.inteiroPequeno(QStringLiteral("OPERACAO"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Tipo de Operação"))
        .DefaultExpression(QStringLiteral("1"))
        .NomesValores({QStringLiteral("Somar (Adição)=1"), QStringLiteral("Subtrair (Dedução)=2")})
        .Hint(QStringLiteral("Informe o tipo de operação aritmética a ser realizada com o valor na operação "
                             "selecionada"));
}

const RegistroDescricaoModulo grupo("TVorbDMGruOperacaoFis", declararGrupo);
const RegistroDescricaoModulo grupoConsulta("TVorbDCGruOperacaoFis", [](DescricaoModulo& d) {
    d.Tabela(QStringLiteral("GRUOPERACAOFIS"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOGRUOPERACAOFIS"))
        .Caption(QStringLiteral("Grupo para Operações Diversas"))
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(QStringLiteral("VorbDMGruOperacaoFis"))
        .ChavePrimaria(QStringLiteral("CODIGOGRUOPERACAOFIS"));
    d.inteiroPequeno(QStringLiteral("CODIGOGRUOPERACAOFIS"))
        .Dicionario(QStringLiteral("CODIGOGRUOPERACAOFIS"));
    d.texto(QStringLiteral("DESCRGRUOPERACAOFIS"), 50).DisplayLabel(QStringLiteral("Descrição"));
    d.texto(QStringLiteral("SIGLAESTADO"), 2).Dicionario(QStringLiteral("SIGLAESTADO"));
});
const RegistroDescricaoModulo operacao("TVorbDMOperacaoFis", declararOperacao);
const RegistroDescricaoModulo operacaoConsulta("TVorbDCOperacaoFis", [](DescricaoModulo& d) {
    d.Tabela(QStringLiteral("OPERACAOFIS"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOOPERACAOFIS"))
        .Caption(QStringLiteral("Operações Diversas"))
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(QStringLiteral("VorbDMOperacaoFis"))
        .ChavePrimaria(QStringLiteral("CODIGOOPERACAOFIS"));
    d.inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"))
        .Dicionario(QStringLiteral("CODIGOOPERACAOFIS"))
        .TipoControle(TnTipoControle::ntcPadrao)
        .DicListaProperty({QStringLiteral("TipoControle")});
    d.texto(QStringLiteral("CLASSIFDESCRI"), 300).DisplayLabel(QStringLiteral("Classificação / Descrição"));
    d.texto(QStringLiteral("DESCROPERACAOFIS"), 255).DisplayLabel(QStringLiteral("Descrição"));
    d.inteiroPequeno(QStringLiteral("CODIGOGRUOPERACAOFIS"))
        .Dicionario(QStringLiteral("CODIGOGRUOPERACAOFIS"));
    d.texto(QStringLiteral("LANCACFOP"), 1)
        .DisplayLabel(QStringLiteral("Relacionar com CFOP"))
        .NomesValores(simNao);
    d.texto(QStringLiteral("LANCAOPECOMPL"), 1)
        .DisplayLabel(QStringLiteral("Operação Complementar por Entrada\\Saída"))
        .NomesValores(simNao);
    d.texto(QStringLiteral("LANCAOUTRAOPE"), 1)
        .DisplayLabel(QStringLiteral("Aceita Lançamento em Outras Operações"))
        .NomesValores(simNao);
    d.texto(QStringLiteral("CLASSIFOPERACAOFIS"), 30).DisplayLabel(QStringLiteral("Classificação"));
});
const RegistroDescricaoModulo item("TVorbDMOperacaoFisItem", declararItem);
const RegistroDescricaoModulo itemConsulta("TVorbDCOperacaoFisItem", [](DescricaoModulo& d) {
    d.Tabela(QStringLiteral("OPERACAOFISITEM"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOOPERACAOFIS, T_T.CODIGOITEM"))
        .Caption(QStringLiteral("Sub-Itens para Operações Diversas"))
        .OrdemCaption(QStringLiteral("Operações Diversas"))
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(QStringLiteral("VorbDMOperacaoFisItem"))
        .ChavePrimaria(QStringLiteral("CODIGOOPERACAOFIS;CODIGOITEM"));
    d.inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS")).Dicionario(QStringLiteral("CODIGOOPERACAOFIS"));
    d.inteiroPequeno(QStringLiteral("CODIGOITEM")).Dicionario(QStringLiteral("CODIGOITEM"));
    d.texto(QStringLiteral("DESCRITEM"), 150).DisplayLabel(QStringLiteral("Descrição"));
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
               .caption = QStringLiteral("Grupo para Operações Diversas"),
               .ordem = 1,
               .menu = false,
               .direito = false});
}

void TVorbDMOperacaoFis::nClientDataSetBeforePost(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforePost(dataSet);
    const QString classificacao = dataSet.FieldByName(u"CLASSIFOPERACAOFIS").AsString().trimmed();
    const QString descricao = dataSet.FieldByName(u"DESCROPERACAOFIS").AsString().trimmed();
    dataSet.FieldByName(u"CLASSIFDESCRI")
        .SetAsString(classificacao.isEmpty() ? descricao : classificacao + QStringLiteral(" - ") + descricao);
}

void TVorbDMOperacaoFis::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                          const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = categoriaOperacoes,
               .caption = QStringLiteral("Operações Diversas"),
               .ordem = 2,
               .menu = false,
               .direito = false});
}

bool TVorbDMOperacaoFisItem::OperacaoAceitaSubItens(qint64 operacao) {
    return TnDMSQLDataSet::PegarTemRegistro(
        QStringLiteral("OPERACAOFIS"), QStringLiteral("CODIGOOPERACAOFIS"),
        Nutil::ValorParaSQL(QStringLiteral("CODIGOOPERACAOFIS"), QStringLiteral("="), operacao) +
            QStringLiteral(
                " and CODIGOGRUOPERACAOFIS in (28, 29, 30) and (LANCACFOP = '1' or LANCAOUTRAOPE = '1')"));
}

void TVorbDMOperacaoFisItem::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    const TnClientDataSet& cds = nClientDataSet();
    const TnField& codigo = cds.FieldByName(u"CODIGOITEM");
    if (!codigo.IsNull() && (codigo.AsInteger() < 1 || codigo.AsInteger() > 9999))
        throw EnField(QStringLiteral("CODIGOITEM"),
                      QStringLiteral("Código inválido! Deve ser maior que zero."));
    const TnField& operacao = cds.FieldByName(u"CODIGOOPERACAOFIS");
    if (!operacao.IsNull() && !OperacaoAceitaSubItens(operacao.AsLargeInt()))
        throw EnField(QStringLiteral("CODIGOOPERACAOFIS"),
                      QStringLiteral("Código da Operação inválido!\r\nA operação deve estar configurada para "
                                     "permitir sub-itens."));
}

// Deleting a sub-item the LALUR still uses would change its assessments.
void TVorbDMOperacaoFisItem::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforeDelete(dataSet);
    const QString condicao =
        Nutil::ValorParaSQL(QStringLiteral("CODIGOOPERACAOFIS"), QStringLiteral("="),
                            dataSet.FieldByName(u"CODIGOOPERACAOFIS").AsFloat(),
                            Nutil::SqlLiteralKind::Float) +
        QStringLiteral(" and ") +
        Nutil::ValorParaSQL(QStringLiteral("CODIGOITEM"), QStringLiteral("="),
                            dataSet.FieldByName(u"CODIGOITEM").AsInteger(), Nutil::SqlLiteralKind::Integer);
    for (const UsoSubItem& uso : usosSubItem) {
        const QString tabela = QString::fromLatin1(uso.tabela);
        if (!tabelaExiste(tabela) ||
            !TnDMSQLDataSet::PegarTemRegistro(tabela, QStringLiteral("CODIGOEMPRESA"), condicao))
            continue;
        if (!uso.cadastro)
            throw EnField(QStringLiteral("CODIGOITEM"),
                          QStringLiteral("Esta exclusão pode afetar as apurações do Lalur!"));
        throw EnField(
            QStringLiteral("CODIGOITEM"),
            QStringLiteral("Esta exclusão pode afetar as apurações do Lalur! \r\nExistem registros no "
                           "Cadastro %1 relacionados com este Item.")
                .arg(QLatin1Char('"') + QString::fromUtf8(uso.cadastro) + QLatin1Char('"')));
    }
}

void TVorbDMOperacaoFisItem::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                              const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = QStringLiteral("70 Configurações\\110 Operações Diversas"),
               .caption = QStringLiteral("Sub-Itens"),
               .ordem = 10});
}

void TVorbDCOperacaoFisItem::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                              const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = QStringLiteral("10 Configurações\\51 Operações Diversas\\00 Consultas"),
               .caption = QStringLiteral("Sub-Itens"),
               .ordem = 5,
               .menu = false,
               .direito = false});
}
