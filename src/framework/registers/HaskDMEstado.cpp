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

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(THaskDMEstado)

void DeclararHaskDMEstado(DescricaoModulo& d) {
    d.Tabela(u"ESTADO"_s)
        .OrderBy(u"ORDER BY T_T.SIGLAESTADO"_s)
        .Caption(u"Estados"_s)
        .CadCons(u"HaskDCEstado"_s)
        .PodeAlterarChave(false);
    d.texto(u"SIGLAESTADO"_s, 2)
        .Required(true)
        .DisplayLabel(u"Sigla"_s)
        .Hint(u"Informe a sigla do estado"_s)
        .UpperCase(true)
        .Colunas(1);
    d.texto(u"NOMEESTADO"_s, 40)
        .Required(true)
        .DisplayLabel(u"Nome"_s)
        .Hint(u"Informe o nome do estado"_s)
        .Colunas(6);
    d.inteiroPequeno(u"CODIGOIBGE"_s)
        .DisplayLabel(u"Código IBGE"_s)
        .Hint(u"Informe o código do estado no IBGE"_s)
        .ExpressaoEnabled(u"IGUAL(ESTADOBRASIL, 1)"_s)
        .ExpressaoClear(u"IGUAL(ESTADOBRASIL, 0)"_s)
        .Colunas(1);
    d.texto(u"ESTADOBRASIL"_s, 1)
        .Required(true)
        .DisplayLabel(u"Estado brasileiro"_s)
        .Dicionario(u"DICSIMNAO"_s)
        .DefaultExpression(u"'1'"_s);
    for (const char* nome : {"ALIQICMSINTERNA", "ALIQICMSEXTERNA"})
        d.decimal(QString::fromLatin1(nome), 5, 2)
            .DisplayFormat(u"##0.00"_s)
            .MinValue(0)
            .MaxValue(100)
            .Colunas(2);
    d.campo(u"ALIQICMSINTERNA"_s).DisplayLabel(u"Alíquota ICMS interna"_s);
    d.campo(u"ALIQICMSEXTERNA"_s).DisplayLabel(u"Alíquota ICMS interestadual"_s);
    d.texto(u"MASCINSCRESTAD"_s, 30).DisplayLabel(u"Máscara da inscrição estadual"_s).Colunas(4);
    d.texto(u"SIMPLESFEDERAL"_s, 1)
        .Required(true)
        .DisplayLabel(u"Convênio Simples Nacional"_s)
        .Dicionario(u"DICSIMNAO"_s)
        .DefaultExpression(u"'0'"_s);
    d.decimal(u"ALIQSIMPLESFEDERAL"_s, 5, 2)
        .DisplayLabel(u"Alíquota adicional Simples Nacional"_s)
        .DisplayFormat(u"##0.00"_s)
        .MinValue(0)
        .MaxValue(100)
        .ExpressaoEnabled(u"IGUAL(SIMPLESFEDERAL, 1)"_s)
        .ExpressaoClear(u"IGUAL(SIMPLESFEDERAL, 0)"_s)
        .Colunas(2);
}

namespace {
const RegistroDescricaoModulo descricao("THaskDMEstado", DeclararHaskDMEstado);

QString condicaoEstado(const QVariant& sigla) {
    return Nutil::ValorParaSQL(u"SIGLAESTADO"_s, u"="_s, sigla);
}
}  // namespace

void THaskDMEstado::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    const TnClientDataSet& cds = nClientDataSet();
    static const QRegularExpression duasLetras(u"^[A-Z]{2}$"_s);
    if (!duasLetras.match(cds.FieldByName(u"SIGLAESTADO").AsString()).hasMatch())
        throw EnField(u"SIGLAESTADO"_s, u"A sigla do estado deve ter duas letras."_s);
    if (cds.FieldByName(u"NOMEESTADO").AsString().trimmed().isEmpty())
        throw EnField(u"NOMEESTADO"_s, u"Informe o nome do estado."_s);
    // IBGE numbers the states from 11 (Rondônia) to 53 (Distrito Federal).
    const TnField& ibge = cds.FieldByName(u"CODIGOIBGE");
    if (cds.FieldByName(u"ESTADOBRASIL").AsString() == u"1"_s &&
        (ibge.IsNull() || ibge.AsInteger() < 11 || ibge.AsInteger() > 53))
        throw EnField(u"CODIGOIBGE"_s, u"Informe o código IBGE do estado brasileiro, de 11 a 53."_s);
}

// A state with municipalities goes only with them, once the user agreed; where nobody can be
// asked it stays, and the caller is told why.
void THaskDMEstado::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforeDelete(dataSet);
    const QVariant sigla = dataSet.FieldByName(u"SIGLAESTADO").Value();
    const int municipios =
        TnDMSQLDataSet::PegarQtdRegistro(u"MUNICIPIO"_s, u"CODIGOMUNIC"_s, condicaoEstado(sigla));
    if (municipios == 0) return;
    const QString texto =
        u"O estado %1 tem %2 município(s) cadastrado(s), que serão excluídos com ele."_s.arg(sigla.toString())
            .arg(municipios);
    if (!PodeInteragir()) throw EnError(texto + u" Exclua os municípios antes."_s);
    if (Ndialogs::nMessageDlg(texto + u" Confirma a exclusão?"_s, Ndialogs::TipoDialogo::Confirmacao,
                              Ndialogs::BotoesSimNao(), 1) != 0)
        Abort();
}

// The municipalities go in the same store as their state, before it (they refer to it).
void THaskDMEstado::nDataSetProviderBeforeUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                                       TnDelta& deltaDS, TUpdateKind updateKind,
                                                       bool& applied) {
    TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(sender, sourceDS, deltaDS, updateKind, applied);
    if (updateKind == ukDelete)
        Nutildb::ExecutarSQLDireto(u"delete from MUNICIPIO where "_s +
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
