#include "framework/registers/HaskDMEstab.h"

#include "framework/fiscal/ControleEstab.h"

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/registers/RegrasCadastro.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(THaskDMEstab)
VORB_REGISTRAR_ACOES(THaskDMEstab)

void DeclararHaskDMEstab(DescricaoModulo& d) {
    d.Tabela(u"ESTAB"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB"_s)
        .Caption(u"Estabelecimentos"_s)
        .CadCons(u"HaskDCEstab"_s)
        .PodeAlterarChave(false);
    d.campoEmpresa().OnSetText(u"nClientDataSetCODIGOEMPRESASetText"_s);
    d.inteiroPequeno(u"CODIGOESTAB"_s)
        .Required(true)
        .DisplayLabel(u"Código"_s)
        .Hint(u"Informe o código da matriz ou filial; vazio, o próximo código livre da empresa"_s)
        .MinValue(1)
        .MaxValue(9999)
        .MaxLength(4)
        .Colunas(1);
    d.texto(u"NOMEESTAB"_s, 100)
        .Required(true)
        .DisplayLabel(u"Nome"_s)
        .Hint(u"Informe o nome (razão social) do estabelecimento"_s)
        .Colunas(8);
    d.texto(u"APELIDOESTAB"_s, 40)
        .DisplayLabel(u"Apelido"_s)
        .Hint(u"Informe um nome curto para o estabelecimento (Matriz, Filial Centro...)"_s)
        .Colunas(4);
    d.inteiroPequeno(u"TIPOINSCR"_s)
        .Required(true)
        .DisplayLabel(u"Tipo de inscrição"_s)
        .NomesValores({u"CPF=1"_s, u"CNPJ=2"_s, u"CEI/CNO=3"_s})
        .DefaultExpression(u"2"_s)
        .OnChange(u"nClientDataSetTIPOINSCRChange"_s)
        .Colunas(2);
    d.texto(u"INSCRFEDERAL"_s, 18)
        .Required(true)
        .DisplayLabel(u"Inscrição federal"_s)
        .Hint(u"Informe o CNPJ do estabelecimento (ou o CPF, CEI/CNO)"_s)
        .ExpressaoMask(
            u"CASE(TIPOINSCR, [1, 2, 3], [\"999.999.999-99\", \"AA.AAA.AAA/AAAA-99\", \"99.999.99999/99\"])"_s)
        .OnSetText(u"nClientDataSetINSCRFEDERALSetText"_s)
        .Colunas(3);
    d.texto(u"SIGLAESTADO"_s, 2)
        .Required(true)
        .Dicionario(u"SIGLAESTADO"_s)
        .Hint(u"Informe a sigla ou o nome do estado"_s)
        .OnSetText(u"nClientDataSetSIGLAESTADOSetText"_s);
    d.inteiro(u"CODIGOMUNIC"_s)
        .Dicionario(u"CODIGOMUNIC"_s)
        .Hint(u"Informe o código ou o nome do município"_s)
        .ExpressaoEnabled(u"NOT(VAZIO(SIGLAESTADO))"_s)
        .OnSetText(u"nClientDataSetCODIGOMUNICSetText"_s);
    d.texto(u"INSCRESTAD"_s, 25)
        .DisplayLabel(u"Inscrição estadual"_s)
        .Hint(u"Informe a inscrição estadual, ou ISENTO"_s)
        .OnSetText(u"nClientDataSetINSCRESTADSetText"_s)
        .Colunas(3);
    d.texto(u"INSCRMUNIC"_s, 25)
        .DisplayLabel(u"Inscrição municipal"_s)
        .Hint(u"Informe a inscrição municipal"_s)
        .Colunas(3);
    d.texto(u"SUFRAMA"_s, 12)
        .DisplayLabel(u"Inscrição SUFRAMA"_s)
        .Hint(u"Informe a inscrição na SUFRAMA, quando houver"_s)
        .Colunas(2);
    vorb::registers::declararEnderecoContato(d, u"ESTAB"_s);
    d.texto(u"CODIGOATIVFEDERAL"_s, 9)
        .DisplayLabel(u"Atividade federal (CNAE)"_s)
        .EditMask(u"9999-9/99;1;_"_s)
        .Colunas(2);
    d.texto(u"CODIGONATURJURID"_s, 5)
        .DisplayLabel(u"Natureza jurídica"_s)
        .EditMask(u"999-9;1;_"_s)
        .Colunas(1);
    d.data(u"DATAINICIOATIV"_s).DisplayLabel(u"Início das atividades"_s).Dicionario(u"DICDATA"_s);
    d.data(u"DATAENCERATIV"_s).DisplayLabel(u"Encerramento das atividades"_s).Dicionario(u"DICDATA"_s);
    d.texto(u"SOCIEDADECONTAPARTICIPACAO"_s, 1)
        .Required(true)
        .DisplayLabel(u"Sociedade em conta de participação (SCP)"_s)
        .Dicionario(u"DICSIMNAO"_s)
        .DefaultExpression(u"'0'"_s);
    d.texto(u"INSCRICAOSCP"_s, 18)
        .DisplayLabel(u"CNPJ da SCP"_s)
        .Hint(u"Informe o CNPJ da sociedade em conta de participação"_s)
        .ExpressaoEnabled(u"IGUAL(SOCIEDADECONTAPARTICIPACAO, 1)"_s)
        .ExpressaoRequired(u"IGUAL(SOCIEDADECONTAPARTICIPACAO, 1)"_s)
        .ExpressaoClear(u"IGUAL(SOCIEDADECONTAPARTICIPACAO, 0)"_s)
        .Colunas(3);
}

namespace {
const RegistroDescricaoModulo descricao("THaskDMEstab", DeclararHaskDMEstab);

// Letters and digits of a CNPJ that name the company (its root).
QString raizCNPJ(const QString& cnpj) {
    QString caracteres;
    for (const QChar c : cnpj)
        if (c.isLetterOrNumber()) caracteres.append(c.toUpper());
    return caracteres.left(8);
}
}  // namespace

void THaskDMEstab::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    vorb::registers::registrarHandlersCadastro(*this);
    for (const char* campo : {"CODIGOEMPRESA", "SIGLAESTADO", "CODIGOMUNIC"})
        vorb::registers::registrarHandlerLigacao(*this, QString::fromLatin1(campo));
}

void THaskDMEstab::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    vorb::registers::preencherEmpresaSelecionada(dataSet);
}

void THaskDMEstab::nClientDataSetBeforePost(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforePost(dataSet);
    vorb::registers::darCodigoLivre(dataSet, u"ESTAB"_s, u"CODIGOESTAB"_s, {u"CODIGOEMPRESA"_s});
    vorb::registers::formatarInscricaoFederal(
        dataSet.FieldByName(u"INSCRFEDERAL"),
        vorb::registers::tipoInscricao(dataSet.FieldByName(u"TIPOINSCR")));
    vorb::registers::formatarInscricaoFederal(dataSet.FieldByName(u"INSCRICAOSCP"), TipoInscricao::CNPJ);
    vorb::registers::limparInscricaoEstadual(dataSet.FieldByName(u"INSCRESTAD"));
}

// The books read the establishment (its state above all) through the configuration cache: a
// stored change must reach them at their next read.
void THaskDMEstab::nClientDataSetAfterPost(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetAfterPost(dataSet);
    ControleEstab().Atualizar(dataSet.FieldByName(u"CODIGOEMPRESA").AsInteger(),
                              dataSet.FieldByName(u"CODIGOESTAB").AsInteger());
}

void THaskDMEstab::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    TnClientDataSet& cds = nClientDataSet();
    const QVariant empresa = vorb::registers::conferirLigacao(
        *this, u"CODIGOEMPRESA"_s, u"TIPOINSCR;INSCRFEDERAL"_s, u"A empresa %1 não está cadastrada."_s);
    vorb::registers::conferirPreenchido(cds.FieldByName(u"NOMEESTAB"),
                                        u"Informe o nome do estabelecimento."_s);

    const QString sigla = cds.FieldByName(u"SIGLAESTADO").AsString();
    const QVariant brasileiro = vorb::registers::conferirLigacao(*this, u"SIGLAESTADO"_s, u"ESTADOBRASIL"_s,
                                                                 u"O estado \"%1\" não está cadastrado."_s);
    if (!brasileiro.isNull() && brasileiro.toString() != u"1"_s)
        throw EnField(u"SIGLAESTADO"_s,
                      u"O estabelecimento deve ficar num estado brasileiro; \"%1\" não é."_s.arg(sigla));
    vorb::registers::conferirLigacao(*this, u"CODIGOMUNIC"_s, u"NOMEMUNIC"_s,
                                     u"O município %1 não está cadastrado no estado "_s + sigla + u"."_s);

    const TnField& tipo = cds.FieldByName(u"TIPOINSCR");
    if (tipo.AsInteger() < 1 || tipo.AsInteger() > 3)
        throw EnField(u"TIPOINSCR"_s,
                      u"O tipo de inscrição do estabelecimento deve ser CPF (1), CNPJ (2) ou CEI/CNO "
                      "(3)."_s);
    const TnField& inscricao = cds.FieldByName(u"INSCRFEDERAL");
    vorb::registers::conferirInscricaoFederal(inscricao, vorb::registers::tipoInscricao(tipo), true);
    const QVariantList daEmpresa = empresa.toList();
    if (tipo.AsInteger() == 2 && daEmpresa.size() == 2 && daEmpresa.at(0).toInt() == 2 &&
        !daEmpresa.at(1).toString().trimmed().isEmpty() &&
        raizCNPJ(daEmpresa.at(1).toString()) != raizCNPJ(inscricao.AsString()))
        throw EnField(u"INSCRFEDERAL"_s,
                      u"O CNPJ do estabelecimento deve começar pela raiz do CNPJ da empresa (%1)."_s.arg(
                          daEmpresa.at(1).toString().left(10)));

    vorb::registers::conferirInscricaoEstadual(cds.FieldByName(u"INSCRESTAD"), sigla);
    vorb::registers::conferirInscricaoFederal(cds.FieldByName(u"INSCRICAOSCP"), TipoInscricao::CNPJ, false);
    vorb::registers::conferirDigitos(cds.FieldByName(u"CEPENDERESTAB"), 8, u"O CEP"_s);

    const TnField& inicio = cds.FieldByName(u"DATAINICIOATIV");
    const TnField& encerramento = cds.FieldByName(u"DATAENCERATIV");
    if (!inicio.IsNull() && !encerramento.IsNull() && encerramento.AsDate() < inicio.AsDate())
        throw EnField(
            u"DATAENCERATIV"_s,
            u"O encerramento das atividades (%1) não pode ser anterior ao início (%2)."_s.arg(
                encerramento.AsDate().toString(u"dd/MM/yyyy"_s), inicio.AsDate().toString(u"dd/MM/yyyy"_s)));
}

void THaskDMEstab::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforeDelete(dataSet);
    const TnField& empresa = dataSet.FieldByName(u"CODIGOEMPRESA");
    const TnField& estab = dataSet.FieldByName(u"CODIGOESTAB");
    vorb::registers::conferirExclusao(
        u"ESTAB"_s, {empresa.Value(), estab.Value()},
        u"o estabelecimento %1 - %2 da empresa %3"_s.arg(estab.AsInteger(), 4, 10, QLatin1Char('0'))
            .arg(dataSet.FieldByName(u"NOMEESTAB").AsString())
            .arg(empresa.AsInteger(), 4, 10, QLatin1Char('0')));
}

void THaskDMEstab::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                    const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::registers::criarAcaoCadastro(lista, onExecute, modulos, classe, u"Estabelecimentos"_s, 2);
}
