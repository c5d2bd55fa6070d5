#include "framework/fiscal/ControleEstab.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace {

using LinhaEstab = QHash<QString, QVariant>;  // by upper-case column name

quint64 chaveEstab(int codigoEmpresa, int codigoEstab) {
    return (static_cast<quint64>(static_cast<quint32>(codigoEmpresa)) << 32) |
           static_cast<quint32>(codigoEstab);
}

// Adds the columns of the one row the query answers (nothing when it answers none).
void acrescentarLinha(LinhaEstab& linha, const QString& sql, int codigoEmpresa, int codigoEstab) {
    auto cursor = nDMConexao().ExecuteQuery(sql, {codigoEmpresa, codigoEstab});
    if (!cursor->next()) return;
    const QStringList nomes = cursor->columnNames();
    for (int i = 0; i < nomes.size(); ++i) linha.insert(nomes.at(i).toUpper(), cursor->value(i));
}

}  // namespace

struct TnDMControleEstab::Dados {
    QMutex mutex;
    QString conexao;  // where the rows were read
    QHash<quint64, LinhaEstab> linhas;
    QHash<quint64, bool> configurados;
};

TnDMControleEstab::TnDMControleEstab() : dados_(std::make_unique<Dados>()) {}
TnDMControleEstab::~TnDMControleEstab() = default;

QVariant TnDMControleEstab::AsVariant(int codigoEmpresa, int codigoEstab, const QString& coluna) {
    QMutexLocker trava(&dados_->mutex);
    const QString conexao = nDMConexao().config().descricao();
    if (conexao != dados_->conexao) {
        dados_->linhas.clear();
        dados_->configurados.clear();
        dados_->conexao = conexao;
    }
    const quint64 chave = chaveEstab(codigoEmpresa, codigoEstab);
    auto encontrada = dados_->linhas.find(chave);
    if (encontrada == dados_->linhas.end()) {
        LinhaEstab linha;
        acrescentarLinha(linha,
                         u"select * from ESTAB where CODIGOEMPRESA = :pCodigoEmpresa "
                         "and CODIGOESTAB = :pCodigoEstab"_s,
                         codigoEmpresa, codigoEstab);
        LinhaEstab configuracao;
        acrescentarLinha(configuracao,
                         u"select * from CFGESTABFIS where CODIGOEMPRESA = :pCodigoEmpresa "
                         "and CODIGOESTAB = :pCodigoEstab"_s,
                         codigoEmpresa, codigoEstab);
        dados_->configurados.insert(chave, !configuracao.isEmpty());
        linha.insert(configuracao);
        encontrada = dados_->linhas.insert(chave, linha);
    }
    return encontrada->value(coluna.trimmed().toUpper());
}

int TnDMControleEstab::AsInteger(int codigoEmpresa, int codigoEstab, const QString& coluna) {
    return AsVariant(codigoEmpresa, codigoEstab, coluna).toInt();
}

QString TnDMControleEstab::AsString(int codigoEmpresa, int codigoEstab, const QString& coluna) {
    const QVariant valor = AsVariant(codigoEmpresa, codigoEstab, coluna);
    return valor.isNull() ? QString() : valor.toString();
}

double TnDMControleEstab::AsFloat(int codigoEmpresa, int codigoEstab, const QString& coluna) {
    return AsVariant(codigoEmpresa, codigoEstab, coluna).toDouble();
}

bool TnDMControleEstab::AsBoolean(int codigoEmpresa, int codigoEstab, const QString& coluna) {
    const QString texto = AsString(codigoEmpresa, codigoEstab, coluna).trimmed().toUpper();
    if (texto == u"S"_s) return true;
    bool numero = false;
    const double valor = texto.toDouble(&numero);
    return numero && valor != 0;
}

QDate TnDMControleEstab::AsDateTime(int codigoEmpresa, int codigoEstab, const QString& coluna) {
    const QVariant valor = AsVariant(codigoEmpresa, codigoEstab, coluna);
    if (valor.isNull()) return {};
    if (valor.typeId() == QMetaType::QDateTime) return valor.toDateTime().date();
    return valor.toDate();
}

bool TnDMControleEstab::TemConfiguracao(int codigoEmpresa, int codigoEstab) {
    AsVariant(codigoEmpresa, codigoEstab, u"CODIGOESTAB"_s);
    QMutexLocker trava(&dados_->mutex);
    return dados_->configurados.value(chaveEstab(codigoEmpresa, codigoEstab));
}

void TnDMControleEstab::Atualizar(int codigoEmpresa, int codigoEstab) {
    QMutexLocker trava(&dados_->mutex);
    const quint64 chave = chaveEstab(codigoEmpresa, codigoEstab);
    dados_->linhas.remove(chave);
    dados_->configurados.remove(chave);
}

void TnDMControleEstab::LimparChave() {
    QMutexLocker trava(&dados_->mutex);
    dados_->linhas.clear();
    dados_->configurados.clear();
}

namespace {
std::unique_ptr<TnDMControleEstab>& instancia() {
    static std::unique_ptr<TnDMControleEstab> controle;
    return controle;
}
}  // namespace

TnDMControleEstab& ControleEstab() {
    auto& controle = instancia();
    if (!controle) controle = std::make_unique<TnDMControleEstab>();
    return *controle;
}

void ControleEstabDestroy() {
    instancia().reset();
}

void AtualizarConfiguracaoEstabFis(int codigoEmpresa, int codigoEstab) {
    ControleEstab().Atualizar(codigoEmpresa, codigoEstab);
}
