#include "framework/registers/HaskDMEstado.h"

#include <QRegularExpression>

#include "framework/app/Ndialogs.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/data/Nutildb_dm.h"
#include "framework/dataset/Delta.h"
#include "framework/db/Nutildb.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"

VORB_REGISTRAR_CLASSE(THaskDMEstado)

void DeclararHaskDMEstado(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("ESTADO"))
        .OrderBy(QStringLiteral("ORDER BY T_T.SIGLAESTADO"))
        .Caption(QStringLiteral("Estados"))
        .CadCons(QStringLiteral("HaskDCEstado"))
        .PodeAlterarChave(false);
    d.texto(QStringLiteral("SIGLAESTADO"), 2)
        .Required(true)
        .DisplayLabel(QStringLiteral("Sigla"))
        .Hint(QStringLiteral("Informe a sigla do estado"))
        .UpperCase(true)
        .Colunas(1);
    d.texto(QStringLiteral("NOMEESTADO"), 40)
        .Required(true)
        .DisplayLabel(QStringLiteral("Nome"))
        .Hint(QStringLiteral("Informe o nome do estado"))
        .Colunas(6);
    d.inteiroPequeno(QStringLiteral("CODIGOIBGE"))
        .DisplayLabel(QStringLiteral("Código IBGE"))
        .Hint(QStringLiteral("Informe o código do estado no IBGE"))
        .ExpressaoEnabled(QStringLiteral("IGUAL(ESTADOBRASIL, 1)"))
        .ExpressaoClear(QStringLiteral("IGUAL(ESTADOBRASIL, 0)"))
        .Colunas(1);
    d.texto(QStringLiteral("ESTADOBRASIL"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Estado brasileiro"))
        .Dicionario(QStringLiteral("DICSIMNAO"))
        .DefaultExpression(QStringLiteral("'1'"));
    for (const char* nome : {"ALIQICMSINTERNA", "ALIQICMSEXTERNA"})
        d.decimal(QString::fromLatin1(nome), 5, 2)
            .DisplayFormat(QStringLiteral("##0.00"))
            .MinValue(0)
            .MaxValue(100)
            .Colunas(2);
    d.campo(QStringLiteral("ALIQICMSINTERNA")).DisplayLabel(QStringLiteral("Alíquota ICMS interna"));
    d.campo(QStringLiteral("ALIQICMSEXTERNA")).DisplayLabel(QStringLiteral("Alíquota ICMS interestadual"));
    d.texto(QStringLiteral("MASCINSCRESTAD"), 30)
        .DisplayLabel(QStringLiteral("Máscara da inscrição estadual"))
        .Colunas(4);
    d.texto(QStringLiteral("SIMPLESFEDERAL"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Convênio Simples Nacional"))
        .Dicionario(QStringLiteral("DICSIMNAO"))
        .DefaultExpression(QStringLiteral("'0'"));
    d.decimal(QStringLiteral("ALIQSIMPLESFEDERAL"), 5, 2)
        .DisplayLabel(QStringLiteral("Alíquota adicional Simples Nacional"))
        .DisplayFormat(QStringLiteral("##0.00"))
        .MinValue(0)
        .MaxValue(100)
        .ExpressaoEnabled(QStringLiteral("IGUAL(SIMPLESFEDERAL, 1)"))
        .ExpressaoClear(QStringLiteral("IGUAL(SIMPLESFEDERAL, 0)"))
        .Colunas(2);
}

namespace {
const RegistroDescricaoModulo descricao("THaskDMEstado", DeclararHaskDMEstado);

QString condicaoEstado(const QVariant& sigla) {
    return Nutil::ValorParaSQL(QStringLiteral("SIGLAESTADO"), QStringLiteral("="), sigla);
}
}  // namespace

void THaskDMEstado::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    const TnClientDataSet& cds = nClientDataSet();
    static const QRegularExpression duasLetras(QStringLiteral("^[A-Z]{2}$"));
    if (!duasLetras.match(cds.FieldByName(u"SIGLAESTADO").AsString()).hasMatch())
        throw EnField(QStringLiteral("SIGLAESTADO"),
                      QStringLiteral("A sigla do estado deve ter duas letras."));
    if (cds.FieldByName(u"NOMEESTADO").AsString().trimmed().isEmpty())
        throw EnField(QStringLiteral("NOMEESTADO"), QStringLiteral("Informe o nome do estado."));
    // IBGE numbers the states from 11 (Rondônia) to 53 (Distrito Federal).
    const TnField& ibge = cds.FieldByName(u"CODIGOIBGE");
    if (cds.FieldByName(u"ESTADOBRASIL").AsString() == QLatin1String("1") &&
        (ibge.IsNull() || ibge.AsInteger() < 11 || ibge.AsInteger() > 53))
        throw EnField(QStringLiteral("CODIGOIBGE"),
                      QStringLiteral("Informe o código IBGE do estado brasileiro, de 11 a 53."));
}

// A state with municipalities goes only with them, once the user agreed; where nobody can be
// asked it stays, and the caller is told why.
void THaskDMEstado::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforeDelete(dataSet);
    const QVariant sigla = dataSet.FieldByName(u"SIGLAESTADO").Value();
    const int municipios = TnDMSQLDataSet::PegarQtdRegistro(
        QStringLiteral("MUNICIPIO"), QStringLiteral("CODIGOMUNIC"), condicaoEstado(sigla));
    if (municipios == 0) return;
    const QString texto =
        QStringLiteral("O estado %1 tem %2 município(s) cadastrado(s), que serão excluídos com ele.")
            .arg(sigla.toString())
            .arg(municipios);
    if (!PodeInteragir()) throw EnError(texto + QStringLiteral(" Exclua os municípios antes."));
    if (Ndialogs::nMessageDlg(texto + QStringLiteral(" Confirma a exclusão?"),
                              Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao(), 1) != 0)
        Abort();
}

// The municipalities go in the same store as their state, before it (they refer to it).
void THaskDMEstado::nDataSetProviderBeforeUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                                       TnDelta& deltaDS, TUpdateKind updateKind,
                                                       bool& applied) {
    TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(sender, sourceDS, deltaDS, updateKind, applied);
    if (updateKind == ukDelete)
        Nutildb::ExecutarSQLDireto(QStringLiteral("delete from MUNICIPIO where ") +
                                   condicaoEstado(PegarValorDelta(deltaDS, u"SIGLAESTADO")));
}

// Open municipality registers and lookups drop the rows that went with the state.
void THaskDMEstado::nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                                      TnDelta& deltaDS, TUpdateKind updateKind) {
    TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(sender, sourceDS, deltaDS, updateKind);
    if (updateKind != ukDelete) return;
    const QString condicao = condicaoEstado(PegarValorDelta(deltaDS, u"SIGLAESTADO"));
    for (const char* classe : {"THaskDMMunicipio", "THaskDCMunicipio"})
        Nutildb::ExcluirDMRecord(QString::fromLatin1(classe), QString(), condicao);
}
