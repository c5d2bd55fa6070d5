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

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(THaskDMPessoa)
VORB_REGISTRAR_ACOES(THaskDMPessoa)

void DeclararHaskDMPessoa(DescricaoModulo& d) {
    const QString exterior = u"IGUAL(TIPOINSCR, 4)"_s;
    const QString noBrasil = u"NOT(IGUAL(TIPOINSCR, 4))"_s;
    d.Tabela(u"PESSOA"_s)
        .OrderBy(u"ORDER BY T_T.NOMEPESSOA"_s)
        .Caption(u"Pessoas"_s)
        .CadCons(u"HaskDCPessoa"_s)
        .PodeAlterarChave(false);
    d.inteiro(u"CODIGOPESSOA"_s)
        .Required(true)
        .DisplayLabel(u"Código"_s)
        .Hint(u"Informe o código da pessoa; vazio, o próximo código livre"_s)
        .MinValue(1)
        .MaxValue(999999999)
        .MaxLength(9)
        .Colunas(2);
    d.texto(u"NOMEPESSOA"_s, 100)
        .Required(true)
        .DisplayLabel(u"Nome/Razão social"_s)
        .Hint(u"Informe o nome ou a razão social do fornecedor/cliente"_s)
        .Colunas(8);
    d.texto(u"APELIDOPESSOA"_s, 40)
        .DisplayLabel(u"Nome fantasia"_s)
        .Hint(u"Informe o nome fantasia ou apelido"_s)
        .Colunas(4);
    d.inteiroPequeno(u"TIPOINSCR"_s)
        .Required(true)
        .DisplayLabel(u"Tipo de inscrição"_s)
        .NomesValores({u"CPF=1"_s, u"CNPJ=2"_s, u"CEI/CNO=3"_s, u"Outros (exterior)=4"_s})
        .DefaultExpression(u"2"_s)
        .OnChange(u"nClientDataSetTIPOINSCRChange"_s)
        .Colunas(2);
    d.texto(u"INSCRFEDERAL"_s, 18)
        .DisplayLabel(u"Inscrição federal"_s)
        .Hint(u"Informe o CNPJ ou CPF do fornecedor/cliente"_s)
        .ExpressaoEnabled(noBrasil)
        .ExpressaoRequired(noBrasil)
        .ExpressaoClear(exterior)
        .ExpressaoMask(
            u"CASE(TIPOINSCR, [1, 2, 3], [\"999.999.999-99\", \"AA.AAA.AAA/AAAA-99\", \"99.999.99999/99\"])"_s)
        .OnSetText(u"nClientDataSetINSCRFEDERALSetText"_s)
        .Colunas(3);
    d.texto(u"SIGLAESTADO"_s, 2)
        .Required(true)
        .Dicionario(u"SIGLAESTADO"_s)
        .Hint(u"Informe a sigla ou o nome do estado (para o exterior, um estado estrangeiro)"_s)
        .OnSetText(u"nClientDataSetSIGLAESTADOSetText"_s);
    d.inteiro(u"CODIGOMUNIC"_s)
        .Dicionario(u"CODIGOMUNIC"_s)
        .Hint(u"Informe o código ou o nome do município"_s)
        .ExpressaoEnabled(u"NOT(VAZIO(SIGLAESTADO))"_s)
        .OnSetText(u"nClientDataSetCODIGOMUNICSetText"_s);
    d.inteiro(u"CODIGOPAIS"_s)
        .DisplayLabel(u"País"_s)
        .Hint(u"Informe o código do país (tabela do Banco Central)"_s)
        .Colunas(2);
    d.texto(u"INSCRESTAD"_s, 25)
        .DisplayLabel(u"Inscrição estadual"_s)
        .Hint(u"Informe a inscrição estadual, ou ISENTO"_s)
        .ExpressaoEnabled(noBrasil)
        .ExpressaoClear(exterior)
        .OnSetText(u"nClientDataSetINSCRESTADSetText"_s)
        .Colunas(3);
    d.texto(u"PRODUTRURAL"_s, 1)
        .Required(true)
        .DisplayLabel(u"Produtor rural"_s)
        .Dicionario(u"DICSIMNAO"_s)
        .DefaultExpression(u"'0'"_s);
    d.texto(u"INSCRPROD"_s, 25)
        .DisplayLabel(u"Inscrição de produtor rural"_s)
        .Hint(u"Informe a inscrição estadual de produtor rural"_s)
        .ExpressaoEnabled(u"IGUAL(PRODUTRURAL, 1)"_s)
        .ExpressaoClear(u"IGUAL(PRODUTRURAL, 0)"_s)
        .OnSetText(u"nClientDataSetINSCRESTADSetText"_s)
        .Colunas(3);
    d.texto(u"INSCRMUNIC"_s, 25).DisplayLabel(u"Inscrição municipal"_s).Colunas(3);
    d.texto(u"SUFRAMA"_s, 12).DisplayLabel(u"Inscrição SUFRAMA"_s).Colunas(2);
    d.texto(u"CONTRIBUINTE"_s, 1)
        .DisplayLabel(u"Contribuinte do ICMS"_s)
        .Hint(u"Informe se a pessoa é contribuinte do ICMS; vazio, conforme a inscrição estadual"_s)
        .Dicionario(u"DICSIMNAO"_s);
    d.inteiroPequeno(u"TIPOFORNECEDOR"_s).DisplayLabel(u"Tipo de fornecedor"_s).Colunas(2);
    d.texto(u"LOGRADPESSOA"_s, 10).DisplayLabel(u"Logradouro"_s).Colunas(1);
    vorb::registers::declararEnderecoContato(d, u"PESSOA"_s);
    d.data(u"DATANASC"_s)
        .DisplayLabel(u"Data de nascimento"_s)
        .Dicionario(u"DICDATA"_s)
        .ExpressaoEnabled(u"IGUAL(TIPOINSCR, 1)"_s);
    d.texto(u"CODIGOATIVFEDERAL"_s, 9)
        .DisplayLabel(u"Atividade federal (CNAE)"_s)
        .EditMask(u"9999-9/99;1;_"_s)
        .Colunas(2);
    d.dataHora(u"DATACADASTRO"_s).DisplayLabel(u"Data de cadastro"_s).ReadOnly(true).Colunas(3);
}

namespace {
const RegistroDescricaoModulo descricao("THaskDMPessoa", DeclararHaskDMPessoa);

const QString Pessoa = u"PESSOA"_s;

// The persons that hold a federal registration, as stored (formatted).
QList<QPair<int, QString>> pessoasComInscricao(const QString& inscricao,
                                               const QVariant& exceto = QVariant()) {
    std::unique_ptr<SqlCursor> cursor = nDMConexao().ExecuteQuery(
        u"select CODIGOPESSOA, NOMEPESSOA from PESSOA where INSCRFEDERAL = :pInscricao "
        "order by CODIGOPESSOA"_s,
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
    vorb::registers::darCodigoLivre(dataSet, Pessoa, u"CODIGOPESSOA"_s);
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
                                        u"Informe o nome ou a razão social da pessoa."_s);
    const TnField& tipo = cds.FieldByName(u"TIPOINSCR");
    if (tipo.AsInteger() < 1 || tipo.AsInteger() > 4)
        throw EnField(u"TIPOINSCR"_s,
                      u"O tipo de inscrição deve ser CPF (1), CNPJ (2), CEI/CNO (3) ou Outros "
                      "(exterior) (4)."_s);
    const bool exterior = vorb::registers::tipoInscricao(tipo) == TipoInscricao::Exterior;

    const QString sigla = cds.FieldByName(u"SIGLAESTADO").AsString();
    const QVariant brasileiro = vorb::registers::conferirLigacao(*this, u"SIGLAESTADO"_s, u"ESTADOBRASIL"_s,
                                                                 u"O estado \"%1\" não está cadastrado."_s);
    if (!brasileiro.isNull() && exterior == (brasileiro.toString() == u"1"_s))
        throw EnField(
            u"SIGLAESTADO"_s,
            exterior ? u"Uma pessoa do exterior deve ter um estado estrangeiro (cadastrado "
                       "como não brasileiro, por exemplo EX); \"%1\" é um estado brasileiro."_s.arg(sigla)
                     : u"\"%1\" não é um estado brasileiro: para uma pessoa do exterior, "
                       "escolha o tipo de inscrição Outros (exterior)."_s.arg(sigla));
    vorb::registers::conferirLigacao(*this, u"CODIGOMUNIC"_s, u"NOMEMUNIC"_s,
                                     u"O município %1 não está cadastrado no estado "_s + sigla + u"."_s);

    vorb::registers::conferirInscricaoFederal(cds.FieldByName(u"INSCRFEDERAL"),
                                              vorb::registers::tipoInscricao(tipo), true);
    if (!exterior) vorb::registers::conferirInscricaoEstadual(cds.FieldByName(u"INSCRESTAD"), sigla);
    if (cds.FieldByName(u"PRODUTRURAL").AsString() == u"1"_s)
        vorb::registers::conferirInscricaoEstadual(cds.FieldByName(u"INSCRPROD"), sigla);
    vorb::registers::conferirDigitos(cds.FieldByName(u"CEPENDERPESSOA"), 8, u"O CEP"_s);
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
        u"A inscrição federal %1 já está cadastrada para a pessoa %2 - %3. Deseja gravar outra pessoa "
        "com a mesma inscrição?"_s.arg(inscricao.AsString())
            .arg(outras.first().first)
            .arg(outras.first().second);
    if (Ndialogs::nMessageDlg(texto, Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao(), 1) != 0) {
        EdFocusedField(u"INSCRFEDERAL"_s);
        Abort();
    }
}

void THaskDMPessoa::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforeDelete(dataSet);
    const TnField& codigo = dataSet.FieldByName(u"CODIGOPESSOA");
    vorb::registers::conferirExclusao(
        Pessoa, {codigo.Value()},
        u"a pessoa %1 - %2"_s.arg(codigo.AsInteger()).arg(dataSet.FieldByName(u"NOMEPESSOA").AsString()));
}

void THaskDMPessoa::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                     const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::registers::criarAcaoCadastro(lista, onExecute, modulos, classe, u"Pessoas"_s, 3);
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
            throw EnField(field.FieldName(),
                          u"Nenhuma pessoa com a inscrição federal %1 está cadastrada."_s.arg(inscricao));
        throw EnField(field.FieldName(),
                      u"Há %1 pessoas com a inscrição federal %2: informe o código."_s.arg(pessoas.size())
                          .arg(inscricao));
    }
    if (auto* modulo = dynamic_cast<TnDMClientDataSet*>(field.DataSet().Owner()))
        ResolverTextoLookup(*modulo, field, texto);
    else
        field.SetAsString(texto.trimmed());
}

}  // namespace Trusksfuncoes_u
