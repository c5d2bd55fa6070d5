#include "framework/data/UtilRequestTemp.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include "framework/core/Errors.h"
#include "framework/core/Session.h"
#include "framework/data/ConsultaSQL.h"
#include "framework/data/UtilWeb.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/Nutilsequence.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace {

QString& sessaoAtual() {
    static QString sessao;
    return sessao;
}

// The fields and the rows of the view: {"Campos": [{"Nome", "Tipo", "Tamanho", "Precisao"}],
// "Registros": [[valor, ...], ...]}.
QString serializar(TnClientDataSet& dados) {
    if (!dados.Active())
        throw EnError(u"O conjunto de dados %1 está fechado: não há o que guardar."_s.arg(dados.Name()));
    dados.CheckBrowseMode();
    QList<const TnField*> campos;
    QJsonArray definicoes;
    for (int i = 0; i < dados.FieldCount(); ++i) {
        const TnField& campo = dados.Fields(i);
        if (!campo.IsStored()) continue;
        campos.append(&campo);
        definicoes.append(QJsonObject{{u"Nome"_s, campo.FieldName()},
                                      {u"Tipo"_s, FieldTypeName(campo.DataType())},
                                      {u"Tamanho"_s, campo.Size()},
                                      {u"Precisao"_s, campo.Precision()}});
    }
    QJsonArray registros;
    const TnBookmark atual = dados.Bookmark();
    dados.DisableControls();
    for (dados.First(); !dados.Eof(); dados.Next()) {
        QJsonArray linha;
        for (const TnField* campo : campos) linha.append(TnUtilConsultaWeb::ValorJson(*campo));
        registros.append(linha);
    }
    if (dados.BookmarkValid(atual)) dados.GotoBookmark(atual);
    dados.EnableControls();
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{u"Campos"_s, definicoes}, {u"Registros"_s, registros}})
            .toJson(QJsonDocument::Compact));
}

TFieldType tipoDoNome(const QString& nome) {
    for (int t = ftSmallint; t <= ftBoolean; ++t)
        if (FieldTypeName(static_cast<TFieldType>(t)) == nome) return static_cast<TFieldType>(t);
    throw EnError(u"Dados guardados com um tipo de campo desconhecido: %1."_s.arg(nome));
}

std::unique_ptr<TnClientDataSet> desserializar(const QString& texto) {
    const QJsonObject objeto = QJsonDocument::fromJson(texto.toUtf8()).object();
    auto dados = std::make_unique<TnClientDataSet>(u"cdsRequestTemp"_s);
    for (const QJsonValue& v : objeto.value(u"Campos"_s).toArray()) {
        const QJsonObject d = v.toObject();
        TnField& campo =
            dados->AddField(d.value(u"Nome"_s).toString(), tipoDoNome(d.value(u"Tipo"_s).toString()),
                            d.value(u"Tamanho"_s).toInt());
        if (d.value(u"Precisao"_s).toInt() > 0) campo.SetPrecision(d.value(u"Precisao"_s).toInt());
    }
    dados->CreateDataSet();
    dados->DisableControls();
    for (const QJsonValue& v : objeto.value(u"Registros"_s).toArray()) {
        const QJsonArray linha = v.toArray();
        dados->Append();
        for (int i = 0; i < linha.size() && i < dados->FieldCount(); ++i)
            TnUtilConsultaWeb::DefinirValor(dados->Fields(i), linha.at(i));
        dados->Post();
    }
    dados->MergeChangeLog();
    dados->First();
    dados->EnableControls();
    return dados;
}

}  // namespace

QString TnUtilRequestTemp::Sessao() {
    QString& sessao = sessaoAtual();
    if (sessao.isEmpty())
        sessao = u"desktop-%1"_s.arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    return sessao;
}

void TnUtilRequestTemp::SetSessao(const QString& sessao) {
    sessaoAtual() = sessao.left(64);
}

qint64 TnUtilRequestTemp::SaveTempData(TnClientDataSet& dados) {
    const QString texto = serializar(dados);
    const QDateTime agora = QDateTime::currentDateTime();
    qint64 id = 0;
    NaTransacaoEscrita([&] {
        LimparAntigos(agora.addSecs(-3600LL * HorasValidade));
        id = Nutilsequence::PegarProximaSequence(u"GENREQUESTTEMP"_s);
        nDMConexao().ExecuteCommand(
            u"insert into REQUESTTEMP (IDREQUEST, SESSAO, CODIGOUSUARIO, DATAHORA, DADOS) "
            "values (:pId, :pSessao, :pUsuario, :pDataHora, :pDados)"_s,
            {id, Sessao(), Nutil::codigoUsuarioLogado(), agora, texto});
    });
    return id;
}

void TnUtilRequestTemp::UpdateTempData(qint64 id, TnClientDataSet& dados) {
    const QString texto = serializar(dados);
    NaTransacaoEscrita([&] {
        const int alterados = nDMConexao().ExecuteCommand(
            u"update REQUESTTEMP set DADOS = :pDados, DATAHORA = :pDataHora "
            "where IDREQUEST = :pId and SESSAO = :pSessao and CODIGOUSUARIO = :pUsuario"_s,
            {texto, QDateTime::currentDateTime(), id, Sessao(), Nutil::codigoUsuarioLogado()});
        if (alterados == 0)
            throw EnError(
                u"Os dados guardados de número %1 não existem mais nesta sessão.\n"
                "Refaça a operação."_s.arg(id));
    });
}

void TnUtilRequestTemp::DeleteTempData(qint64 id) {
    NaTransacaoEscrita([&] {
        nDMConexao().ExecuteCommand(
            u"delete from REQUESTTEMP where IDREQUEST = :pId and SESSAO = :pSessao and CODIGOUSUARIO = :pUsuario"_s,
            {id, Sessao(), Nutil::codigoUsuarioLogado()});
    });
}

std::unique_ptr<TnClientDataSet> TnUtilRequestTemp::GetTempDataCDS(qint64 id) {
    if (id <= 0) return nullptr;
    QString texto;
    bool achou = false;
    NaTransacaoLeitura([&] {
        const auto cursor = nDMConexao().ExecuteQuery(
            u"select DADOS from REQUESTTEMP where IDREQUEST = :pId and SESSAO = :pSessao and CODIGOUSUARIO = :pUsuario"_s,
            {id, Sessao(), Nutil::codigoUsuarioLogado()});
        achou = cursor->next();
        if (achou) texto = cursor->value(0).toString();
    });
    if (!achou) return nullptr;
    return desserializar(texto);
}

int TnUtilRequestTemp::LimparAntigos(const QDateTime& limite) {
    int removidos = 0;
    NaTransacaoEscrita([&] {
        removidos =
            nDMConexao().ExecuteCommand(u"delete from REQUESTTEMP where DATAHORA < :pLimite"_s, {limite});
    });
    return removidos;
}
