#include "framework/registers/HaskDMEstab.h"

#include "framework/fiscal/ControleEstab.h"

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/registers/RegrasCadastro.h"

VORB_REGISTRAR_CLASSE(THaskDMEstab)
VORB_REGISTRAR_ACOES(THaskDMEstab)

void DeclararHaskDMEstab(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("ESTAB"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB"))
        .Caption(QStringLiteral("Estabelecimentos"))
        .CadCons(QStringLiteral("HaskDCEstab"))
        .PodeAlterarChave(false);
    d.campoEmpresa().OnSetText(QStringLiteral("nClientDataSetCODIGOEMPRESASetText"));
    d.inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Código"))
        .Hint(
            QStringLiteral("Informe o código da matriz ou filial; vazio, o próximo código livre da empresa"))
        .MinValue(1)
        .MaxValue(9999)
        .MaxLength(4)
        .Colunas(1);
    d.texto(QStringLiteral("NOMEESTAB"), 100)
        .Required(true)
        .DisplayLabel(QStringLiteral("Nome"))
        .Hint(QStringLiteral("Informe o nome (razão social) do estabelecimento"))
        .Colunas(8);
    d.texto(QStringLiteral("APELIDOESTAB"), 40)
        .DisplayLabel(QStringLiteral("Apelido"))
        .Hint(QStringLiteral("Informe um nome curto para o estabelecimento (Matriz, Filial Centro...)"))
        .Colunas(4);
    d.inteiroPequeno(QStringLiteral("TIPOINSCR"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Tipo de inscrição"))
        .NomesValores({QStringLiteral("CPF=1"), QStringLiteral("CNPJ=2"), QStringLiteral("CEI/CNO=3")})
        .DefaultExpression(QStringLiteral("2"))
        .OnChange(QStringLiteral("nClientDataSetTIPOINSCRChange"))
        .Colunas(2);
    d.texto(QStringLiteral("INSCRFEDERAL"), 18)
        .Required(true)
        .DisplayLabel(QStringLiteral("Inscrição federal"))
        .Hint(QStringLiteral("Informe o CNPJ do estabelecimento (ou o CPF, CEI/CNO)"))
        .ExpressaoMask(QStringLiteral(
            "CASE(TIPOINSCR, [1, 2, 3], [\"999.999.999-99\", \"AA.AAA.AAA/AAAA-99\", \"99.999.99999/99\"])"))
        .OnSetText(QStringLiteral("nClientDataSetINSCRFEDERALSetText"))
        .Colunas(3);
    d.texto(QStringLiteral("SIGLAESTADO"), 2)
        .Required(true)
        .Dicionario(QStringLiteral("SIGLAESTADO"))
        .Hint(QStringLiteral("Informe a sigla ou o nome do estado"))
        .OnSetText(QStringLiteral("nClientDataSetSIGLAESTADOSetText"));
    d.inteiro(QStringLiteral("CODIGOMUNIC"))
        .Dicionario(QStringLiteral("CODIGOMUNIC"))
        .Hint(QStringLiteral("Informe o código ou o nome do município"))
        .ExpressaoEnabled(QStringLiteral("NOT(VAZIO(SIGLAESTADO))"))
        .OnSetText(QStringLiteral("nClientDataSetCODIGOMUNICSetText"));
    d.texto(QStringLiteral("INSCRESTAD"), 25)
        .DisplayLabel(QStringLiteral("Inscrição estadual"))
        .Hint(QStringLiteral("Informe a inscrição estadual, ou ISENTO"))
        .OnSetText(QStringLiteral("nClientDataSetINSCRESTADSetText"))
        .Colunas(3);
    d.texto(QStringLiteral("INSCRMUNIC"), 25)
        .DisplayLabel(QStringLiteral("Inscrição municipal"))
        .Hint(QStringLiteral("Informe a inscrição municipal"))
        .Colunas(3);
    d.texto(QStringLiteral("SUFRAMA"), 12)
        .DisplayLabel(QStringLiteral("Inscrição SUFRAMA"))
        .Hint(QStringLiteral("Informe a inscrição na SUFRAMA, quando houver"))
        .Colunas(2);
    vorb::registers::declararEnderecoContato(d, QStringLiteral("ESTAB"));
    d.texto(QStringLiteral("CODIGOATIVFEDERAL"), 9)
        .DisplayLabel(QStringLiteral("Atividade federal (CNAE)"))
        .EditMask(QStringLiteral("9999-9/99;1;_"))
        .Colunas(2);
    d.texto(QStringLiteral("CODIGONATURJURID"), 5)
        .DisplayLabel(QStringLiteral("Natureza jurídica"))
        .EditMask(QStringLiteral("999-9;1;_"))
        .Colunas(1);
    d.data(QStringLiteral("DATAINICIOATIV"))
        .DisplayLabel(QStringLiteral("Início das atividades"))
        .Dicionario(QStringLiteral("DICDATA"));
    d.data(QStringLiteral("DATAENCERATIV"))
        .DisplayLabel(QStringLiteral("Encerramento das atividades"))
        .Dicionario(QStringLiteral("DICDATA"));
    d.texto(QStringLiteral("SOCIEDADECONTAPARTICIPACAO"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Sociedade em conta de participação (SCP)"))
        .Dicionario(QStringLiteral("DICSIMNAO"))
        .DefaultExpression(QStringLiteral("'0'"));
    d.texto(QStringLiteral("INSCRICAOSCP"), 18)
        .DisplayLabel(QStringLiteral("CNPJ da SCP"))
        .Hint(QStringLiteral("Informe o CNPJ da sociedade em conta de participação"))
        .ExpressaoEnabled(QStringLiteral("IGUAL(SOCIEDADECONTAPARTICIPACAO, 1)"))
        .ExpressaoRequired(QStringLiteral("IGUAL(SOCIEDADECONTAPARTICIPACAO, 1)"))
        .ExpressaoClear(QStringLiteral("IGUAL(SOCIEDADECONTAPARTICIPACAO, 0)"))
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
    vorb::registers::darCodigoLivre(dataSet, QStringLiteral("ESTAB"), QStringLiteral("CODIGOESTAB"),
                                    {QStringLiteral("CODIGOEMPRESA")});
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
        *this, QStringLiteral("CODIGOEMPRESA"), QStringLiteral("TIPOINSCR;INSCRFEDERAL"),
        QStringLiteral("A empresa %1 não está cadastrada."));
    vorb::registers::conferirPreenchido(cds.FieldByName(u"NOMEESTAB"),
                                        QStringLiteral("Informe o nome do estabelecimento."));

    const QString sigla = cds.FieldByName(u"SIGLAESTADO").AsString();
    const QVariant brasileiro =
        vorb::registers::conferirLigacao(*this, QStringLiteral("SIGLAESTADO"), QStringLiteral("ESTADOBRASIL"),
                                         QStringLiteral("O estado \"%1\" não está cadastrado."));
    if (!brasileiro.isNull() && brasileiro.toString() != QLatin1String("1"))
        throw EnField(
            QStringLiteral("SIGLAESTADO"),
            QStringLiteral("O estabelecimento deve ficar num estado brasileiro; \"%1\" não é.").arg(sigla));
    vorb::registers::conferirLigacao(
        *this, QStringLiteral("CODIGOMUNIC"), QStringLiteral("NOMEMUNIC"),
        QStringLiteral("O município %1 não está cadastrado no estado ") + sigla + QStringLiteral("."));

    const TnField& tipo = cds.FieldByName(u"TIPOINSCR");
    if (tipo.AsInteger() < 1 || tipo.AsInteger() > 3)
        throw EnField(
            QStringLiteral("TIPOINSCR"),
            QStringLiteral("O tipo de inscrição do estabelecimento deve ser CPF (1), CNPJ (2) ou CEI/CNO "
                           "(3)."));
    const TnField& inscricao = cds.FieldByName(u"INSCRFEDERAL");
    vorb::registers::conferirInscricaoFederal(inscricao, vorb::registers::tipoInscricao(tipo), true);
    const QVariantList daEmpresa = empresa.toList();
    if (tipo.AsInteger() == 2 && daEmpresa.size() == 2 && daEmpresa.at(0).toInt() == 2 &&
        !daEmpresa.at(1).toString().trimmed().isEmpty() &&
        raizCNPJ(daEmpresa.at(1).toString()) != raizCNPJ(inscricao.AsString()))
        throw EnField(
            QStringLiteral("INSCRFEDERAL"),
            QStringLiteral("O CNPJ do estabelecimento deve começar pela raiz do CNPJ da empresa (%1).")
                .arg(daEmpresa.at(1).toString().left(10)));

    vorb::registers::conferirInscricaoEstadual(cds.FieldByName(u"INSCRESTAD"), sigla);
    vorb::registers::conferirInscricaoFederal(cds.FieldByName(u"INSCRICAOSCP"), TipoInscricao::CNPJ, false);
    vorb::registers::conferirDigitos(cds.FieldByName(u"CEPENDERESTAB"), 8, QStringLiteral("O CEP"));

    const TnField& inicio = cds.FieldByName(u"DATAINICIOATIV");
    const TnField& encerramento = cds.FieldByName(u"DATAENCERATIV");
    if (!inicio.IsNull() && !encerramento.IsNull() && encerramento.AsDate() < inicio.AsDate())
        throw EnField(
            QStringLiteral("DATAENCERATIV"),
            QStringLiteral("O encerramento das atividades (%1) não pode ser anterior ao início (%2).")
                .arg(encerramento.AsDate().toString(QStringLiteral("dd/MM/yyyy")),
                     inicio.AsDate().toString(QStringLiteral("dd/MM/yyyy"))));
}

void THaskDMEstab::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforeDelete(dataSet);
    const TnField& empresa = dataSet.FieldByName(u"CODIGOEMPRESA");
    const TnField& estab = dataSet.FieldByName(u"CODIGOESTAB");
    vorb::registers::conferirExclusao(QStringLiteral("ESTAB"), {empresa.Value(), estab.Value()},
                                      QStringLiteral("o estabelecimento %1 - %2 da empresa %3")
                                          .arg(estab.AsInteger(), 4, 10, QLatin1Char('0'))
                                          .arg(dataSet.FieldByName(u"NOMEESTAB").AsString())
                                          .arg(empresa.AsInteger(), 4, 10, QLatin1Char('0')));
}

void THaskDMEstab::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                    const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::registers::criarAcaoCadastro(lista, onExecute, modulos, classe, QStringLiteral("Estabelecimentos"),
                                       2);
}
