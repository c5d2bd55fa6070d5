#include "framework/fiscal/VorbDMOpcaoBase.h"

#include "framework/core/Errors.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ConsultasOpcoes.h"
#include "framework/fiscal/ControleApuracao.h"

using namespace Qt::StringLiterals;

void TVorbDMOpcaoBase::GetValorImposto(QString&) const {}

void TVorbDMOpcaoBase::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    PreencherEmpresaEstabSelecionados();
}

bool TVorbDMOpcaoBase::ApuraOpcao() const {
    return nClientDataSet().FieldByName(GetCampoApura()).AsString() == u"1"_s;
}

bool TVorbDMOpcaoBase::ValidarDataConvDOS(const QDate& dataOpcao) const {
    const QDate limite = vorb::options::dataLimiteConversao();
    return !limite.isValid() || dataOpcao > limite;
}

int TVorbDMOpcaoBase::empresaDaLinha() const {
    return nClientDataSet().FieldByName(u"CODIGOEMPRESA").AsInteger();
}

int TVorbDMOpcaoBase::estabDaLinha() const {
    return nClientDataSet().FieldByName(u"CODIGOESTAB").AsInteger();
}

QDate TVorbDMOpcaoBase::dataDaLinha() const {
    return nClientDataSet().FieldByName(GetCampoDataOpcao()).AsDate();
}

QString TVorbDMOpcaoBase::tabelaOpcao() const {
    return Descricao().Tabela();
}

QString TVorbDMOpcaoBase::condicaoEstabDaLinha() const {
    return vorb::options::condicaoEstab(empresaDaLinha(), estabDaLinha());
}

bool TVorbDMOpcaoBase::inserindo() const {
    return nClientDataSet().State() == dsInsert;
}

bool TVorbDMOpcaoBase::primeiraOpcao() const {
    return !TnDMSQLDataSet::PegarTemRegistro(tabelaOpcao(), u"CODIGOEMPRESA"_s, condicaoEstabDaLinha());
}

bool TVorbDMOpcaoBase::existeOpcaoApuraNoMes(const QDate& data) const {
    const QDate primeiroDia(data.year(), data.month(), 1);
    const QDate ultimoDia = primeiroDia.addMonths(1).addDays(-1);
    const QString campoData = GetCampoDataOpcao();
    return TnDMSQLDataSet::PegarTemRegistro(
        tabelaOpcao(), u"CODIGOEMPRESA"_s,
        condicaoEstabDaLinha() + u" and "_s + Nutil::ValorParaSQL(GetCampoApura(), u"="_s, u"1"_s) +
            u" and "_s + Nutil::ValorParaSQL(campoData, u">="_s, primeiroDia, Nutil::SqlLiteralKind::Date) +
            u" and "_s + Nutil::ValorParaSQL(campoData, u"<="_s, ultimoDia, Nutil::SqlLiteralKind::Date));
}

QString TVorbDMOpcaoBase::textoImposto(const QString& campoCodigo, const QString& campoVariacao) const {
    return nClientDataSet().FieldByName(campoCodigo).AsString() + u'/' +
           nClientDataSet().FieldByName(campoVariacao).AsString();
}

void TVorbDMOpcaoBase::validarPeriodoImposto(const QString& campoCodigo, const QString& campoVariacao,
                                             int periodoOpcao) const {
    const TnField& codigo = nClientDataSet().FieldByName(campoCodigo);
    if (codigo.IsNull()) return;
    const auto periodo = vorb::options::periodoApuracaoImposto(
        codigo.AsInteger(), nClientDataSet().FieldByName(campoVariacao).AsInteger());
    if (periodo && *periodo - 2 != periodoOpcao)
        throw EnField(campoCodigo, u"O período de apuração do código de recolhimento "_s +
                                       textoImposto(campoCodigo, campoVariacao) +
                                       u" não corresponde ao período de apuração corrente."_s);
}

void TVorbDMOpcaoBase::validarApuracaoPosterior(int tipoImposto, const QString& mensagem) const {
    if (ControleApuracao().ProcurarApuracao(empresaDaLinha(), estabDaLinha(), tipoImposto, dataDaLinha(),
                                            false))
        throw EnField(GetCampoDataOpcao(), mensagem);
}
