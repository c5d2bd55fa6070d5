#include "framework/registers/HaskDMPessoa.h"

#include <QDateTime>

#include "framework/app/Acoes.h"
#include "framework/app/Ndialogs.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/data/ResolvedorLookup.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"
#include "framework/registers/RegrasCadastro.h"

VORB_REGISTRAR_CLASSE(THaskDMPessoa)
VORB_REGISTRAR_ACOES(THaskDMPessoa)

void DeclararHaskDMPessoa(DescricaoModulo& d) {
    const QString exterior = QStringLiteral("IGUAL(TIPOINSCR, 4)");
    const QString noBrasil = QStringLiteral("NOT(IGUAL(TIPOINSCR, 4))");
    d.Tabela(QStringLiteral("PESSOA"))
        .OrderBy(QStringLiteral("ORDER BY T_T.NOMEPESSOA"))
        .Caption(QStringLiteral("Pessoas"))
        .CadCons(QStringLiteral("HaskDCPessoa"))
        .PodeAlterarChave(false);
    d.inteiro(QStringLiteral("CODIGOPESSOA"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Código"))
        .Hint(QStringLiteral("Informe o código da pessoa; vazio, o próximo código livre"))
        .MinValue(1)
        .MaxValue(999999999)
        .MaxLength(9)
        .Colunas(2);
    d.texto(QStringLiteral("NOMEPESSOA"), 100)
        .Required(true)
        .DisplayLabel(QStringLiteral("Nome/Razão social"))
        .Hint(QStringLiteral("Informe o nome ou a razão social do fornecedor/cliente"))
        .Colunas(8);
    d.texto(QStringLiteral("APELIDOPESSOA"), 40)
        .DisplayLabel(QStringLiteral("Nome fantasia"))
        .Hint(QStringLiteral("Informe o nome fantasia ou apelido"))
        .Colunas(4);
    d.inteiroPequeno(QStringLiteral("TIPOINSCR"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Tipo de inscrição"))
        .NomesValores({QStringLiteral("CPF=1"), QStringLiteral("CNPJ=2"), QStringLiteral("CEI/CNO=3"),
                       QStringLiteral("Outros (exterior)=4")})
        .DefaultExpression(QStringLiteral("2"))
        .OnChange(QStringLiteral("nClientDataSetTIPOINSCRChange"))
        .Colunas(2);
    d.texto(QStringLiteral("INSCRFEDERAL"), 18)
        .DisplayLabel(QStringLiteral("Inscrição federal"))
        .Hint(QStringLiteral("Informe o CNPJ ou CPF do fornecedor/cliente"))
        .ExpressaoEnabled(noBrasil)
        .ExpressaoRequired(noBrasil)
        .ExpressaoClear(exterior)
        .ExpressaoMask(QStringLiteral(
            "CASE(TIPOINSCR, [1, 2, 3], [\"999.999.999-99\", \"AA.AAA.AAA/AAAA-99\", \"99.999.99999/99\"])"))
        .OnSetText(QStringLiteral("nClientDataSetINSCRFEDERALSetText"))
        .Colunas(3);
    d.texto(QStringLiteral("SIGLAESTADO"), 2)
        .Required(true)
        .Dicionario(QStringLiteral("SIGLAESTADO"))
        .Hint(QStringLiteral("Informe a sigla ou o nome do estado (para o exterior, um estado estrangeiro)"))
        .OnSetText(QStringLiteral("nClientDataSetSIGLAESTADOSetText"));
    d.inteiro(QStringLiteral("CODIGOMUNIC"))
        .Dicionario(QStringLiteral("CODIGOMUNIC"))
        .Hint(QStringLiteral("Informe o código ou o nome do município"))
        .ExpressaoEnabled(QStringLiteral("NOT(VAZIO(SIGLAESTADO))"))
        .OnSetText(QStringLiteral("nClientDataSetCODIGOMUNICSetText"));
    d.inteiro(QStringLiteral("CODIGOPAIS"))
        .DisplayLabel(QStringLiteral("País"))
        .Hint(QStringLiteral("Informe o código do país (tabela do Banco Central)"))
        .Colunas(2);
    d.texto(QStringLiteral("INSCRESTAD"), 25)
        .DisplayLabel(QStringLiteral("Inscrição estadual"))
        .Hint(QStringLiteral("Informe a inscrição estadual, ou ISENTO"))
        .ExpressaoEnabled(noBrasil)
        .ExpressaoClear(exterior)
        .OnSetText(QStringLiteral("nClientDataSetINSCRESTADSetText"))
        .Colunas(3);
    d.texto(QStringLiteral("PRODUTRURAL"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Produtor rural"))
        .Dicionario(QStringLiteral("DICSIMNAO"))
        .DefaultExpression(QStringLiteral("'0'"));
    d.texto(QStringLiteral("INSCRPROD"), 25)
        .DisplayLabel(QStringLiteral("Inscrição de produtor rural"))
        .Hint(QStringLiteral("Informe a inscrição estadual de produtor rural"))
        .ExpressaoEnabled(QStringLiteral("IGUAL(PRODUTRURAL, 1)"))
        .ExpressaoClear(QStringLiteral("IGUAL(PRODUTRURAL, 0)"))
        .OnSetText(QStringLiteral("nClientDataSetINSCRESTADSetText"))
        .Colunas(3);
    d.texto(QStringLiteral("INSCRMUNIC"), 25).DisplayLabel(QStringLiteral("Inscrição municipal")).Colunas(3);
    d.texto(QStringLiteral("SUFRAMA"), 12).DisplayLabel(QStringLiteral("Inscrição SUFRAMA")).Colunas(2);
    d.texto(QStringLiteral("CONTRIBUINTE"), 1)
        .DisplayLabel(QStringLiteral("Contribuinte do ICMS"))
        .Hint(QStringLiteral(
            "Informe se a pessoa é contribuinte do ICMS; vazio, conforme a inscrição estadual"))
        .Dicionario(QStringLiteral("DICSIMNAO"));
    d.inteiroPequeno(QStringLiteral("TIPOFORNECEDOR"))
        .DisplayLabel(QStringLiteral("Tipo de fornecedor"))
        .Colunas(2);
    d.texto(QStringLiteral("LOGRADPESSOA"), 10).DisplayLabel(QStringLiteral("Logradouro")).Colunas(1);
    vorb::registers::declararEnderecoContato(d, QStringLiteral("PESSOA"));
    d.data(QStringLiteral("DATANASC"))
        .DisplayLabel(QStringLiteral("Data de nascimento"))
        .Dicionario(QStringLiteral("DICDATA"))
        .ExpressaoEnabled(QStringLiteral("IGUAL(TIPOINSCR, 1)"));
    d.texto(QStringLiteral("CODIGOATIVFEDERAL"), 9)
        .DisplayLabel(QStringLiteral("Atividade federal (CNAE)"))
        .EditMask(QStringLiteral("9999-9/99;1;_"))
        .Colunas(2);
    d.dataHora(QStringLiteral("DATACADASTRO"))
        .DisplayLabel(QStringLiteral("Data de cadastro"))
        .ReadOnly(true)
        .Colunas(3);
}

namespace {
const RegistroDescricaoModulo descricao("THaskDMPessoa", DeclararHaskDMPessoa);

const QString Pessoa = QStringLiteral("PESSOA");

// The persons that hold a federal registration, as stored (formatted).
QList<QPair<int, QString>> pessoasComInscricao(const QString& inscricao,
                                               const QVariant& exceto = QVariant()) {
    std::unique_ptr<SqlCursor> cursor = nDMConexao().ExecuteQuery(
        QStringLiteral("select CODIGOPESSOA, NOMEPESSOA from PESSOA where INSCRFEDERAL = :pInscricao "
                       "order by CODIGOPESSOA"),
        {inscricao});
    QList<QPair<int, QString>> pessoas;
    while (cursor->next()) {
        const int codigo = cursor->value(0).toInt();
        if (!exceto.isNull() && exceto.toInt() == codigo) continue;
        pessoas.append({codigo, cursor->value(1).toString()});
    }
    return pessoas;
}
}  // namespace

void THaskDMPessoa::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    vorb::registers::registrarHandlersCadastro(*this);
    for (const char* campo : {"SIGLAESTADO", "CODIGOMUNIC"})
        vorb::registers::registrarHandlerLigacao(*this, QString::fromLatin1(campo));
}

void THaskDMPessoa::nClientDataSetBeforePost(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforePost(dataSet);
    vorb::registers::darCodigoLivre(dataSet, Pessoa, QStringLiteral("CODIGOPESSOA"));
    vorb::registers::formatarInscricaoFederal(
        dataSet.FieldByName(u"INSCRFEDERAL"),
        vorb::registers::tipoInscricao(dataSet.FieldByName(u"TIPOINSCR")));
    vorb::registers::limparInscricaoEstadual(dataSet.FieldByName(u"INSCRESTAD"));
    vorb::registers::limparInscricaoEstadual(dataSet.FieldByName(u"INSCRPROD"));
    TnField& cadastro = dataSet.FieldByName(u"DATACADASTRO");
    if (cadastro.IsNull()) cadastro.SetAsDateTime(QDateTime::currentDateTime());
}

void THaskDMPessoa::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    TnClientDataSet& cds = nClientDataSet();
    vorb::registers::conferirPreenchido(cds.FieldByName(u"NOMEPESSOA"),
                                        QStringLiteral("Informe o nome ou a razão social da pessoa."));
    const TnField& tipo = cds.FieldByName(u"TIPOINSCR");
    if (tipo.AsInteger() < 1 || tipo.AsInteger() > 4)
        throw EnField(QStringLiteral("TIPOINSCR"),
                      QStringLiteral("O tipo de inscrição deve ser CPF (1), CNPJ (2), CEI/CNO (3) ou Outros "
                                     "(exterior) (4)."));
    const bool exterior = vorb::registers::tipoInscricao(tipo) == TipoInscricao::Exterior;

    const QString sigla = cds.FieldByName(u"SIGLAESTADO").AsString();
    const QVariant brasileiro =
        vorb::registers::conferirLigacao(*this, QStringLiteral("SIGLAESTADO"), QStringLiteral("ESTADOBRASIL"),
                                         QStringLiteral("O estado \"%1\" não está cadastrado."));
    if (!brasileiro.isNull() && exterior == (brasileiro.toString() == QLatin1String("1")))
        throw EnField(
            QStringLiteral("SIGLAESTADO"),
            exterior ? QStringLiteral("Uma pessoa do exterior deve ter um estado estrangeiro (cadastrado "
                                      "como não brasileiro, por exemplo EX); \"%1\" é um estado brasileiro.")
                           .arg(sigla)
                     : QStringLiteral("\"%1\" não é um estado brasileiro: para uma pessoa do exterior, "
                                      "escolha o tipo de inscrição Outros (exterior).")
                           .arg(sigla));
    vorb::registers::conferirLigacao(
        *this, QStringLiteral("CODIGOMUNIC"), QStringLiteral("NOMEMUNIC"),
        QStringLiteral("O município %1 não está cadastrado no estado ") + sigla + QStringLiteral("."));

    vorb::registers::conferirInscricaoFederal(cds.FieldByName(u"INSCRFEDERAL"),
                                              vorb::registers::tipoInscricao(tipo), true);
    if (!exterior) vorb::registers::conferirInscricaoEstadual(cds.FieldByName(u"INSCRESTAD"), sigla);
    if (cds.FieldByName(u"PRODUTRURAL").AsString() == QLatin1String("1"))
        vorb::registers::conferirInscricaoEstadual(cds.FieldByName(u"INSCRPROD"), sigla);
    vorb::registers::conferirDigitos(cds.FieldByName(u"CEPENDERPESSOA"), 8, QStringLiteral("O CEP"));
    confirmarInscricaoRepetida();
}

// Two persons may share a registration (a producer with several farms), but usually the second
// is a mistake: the user confirms it. Imports and other runs without a screen go on.
void THaskDMPessoa::confirmarInscricaoRepetida() {
    const TnClientDataSet& cds = nClientDataSet();
    const TnField& inscricao = cds.FieldByName(u"INSCRFEDERAL");
    if (inscricao.IsNull() || !PodeInteragir()) return;
    if (cds.State() != dsInsert && inscricao.OldValue() == inscricao.Value()) return;
    const auto outras = pessoasComInscricao(inscricao.AsString(), cds.FieldByName(u"CODIGOPESSOA").Value());
    if (outras.isEmpty()) return;
    const QString texto =
        QStringLiteral(
            "A inscrição federal %1 já está cadastrada para a pessoa %2 - %3. Deseja gravar outra pessoa "
            "com a mesma inscrição?")
            .arg(inscricao.AsString())
            .arg(outras.first().first)
            .arg(outras.first().second);
    if (Ndialogs::nMessageDlg(texto, Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao(), 1) != 0) {
        EdFocusedField(QStringLiteral("INSCRFEDERAL"));
        Abort();
    }
}

void THaskDMPessoa::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforeDelete(dataSet);
    const TnField& codigo = dataSet.FieldByName(u"CODIGOPESSOA");
    vorb::registers::conferirExclusao(Pessoa, {codigo.Value()},
                                      QStringLiteral("a pessoa %1 - %2")
                                          .arg(codigo.AsInteger())
                                          .arg(dataSet.FieldByName(u"NOMEPESSOA").AsString()));
}

void THaskDMPessoa::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                     const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::registers::criarAcaoCadastro(lista, onExecute, modulos, classe, QStringLiteral("Pessoas"), 3);
}

namespace Trusksfuncoes_u {

void CODIGOPESSOASetText(TnField& field, const QString& texto) {
    for (const TipoInscricao tipo : {TipoInscricao::CNPJ, TipoInscricao::CPF}) {
        if (!Nutil::ValidarInscrFederal(texto, tipo)) continue;
        const QString inscricao = Nutilmascara::FormatarInscrFederal(texto, tipo);
        const auto pessoas = pessoasComInscricao(inscricao);
        if (pessoas.size() == 1) {
            field.SetAsInteger(pessoas.first().first);
            return;
        }
        if (pessoas.isEmpty())
            throw EnField(
                field.FieldName(),
                QStringLiteral("Nenhuma pessoa com a inscrição federal %1 está cadastrada.").arg(inscricao));
        throw EnField(field.FieldName(),
                      QStringLiteral("Há %1 pessoas com a inscrição federal %2: informe o código.")
                          .arg(pessoas.size())
                          .arg(inscricao));
    }
    if (auto* modulo = dynamic_cast<TnDMClientDataSet*>(field.DataSet().Owner()))
        ResolverTextoLookup(*modulo, field, texto);
    else
        field.SetAsString(texto.trimmed());
}

}  // namespace Trusksfuncoes_u
