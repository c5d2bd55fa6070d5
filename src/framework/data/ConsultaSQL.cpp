#include "framework/data/ConsultaSQL.h"

#include <algorithm>
#include <vector>

#include "framework/core/Bcd.h"
#include "framework/core/Errors.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace {

// A field made from a column, before the dataset has it.
struct CampoDaColuna {
    QString nome;
    TFieldType tipo = ftUnknown;
    int tamanho = 0;  // characters of a text, scale of an exact decimal
    bool aprenderDosValores = false;
};

// When no value tells the scale of an exact decimal, four decimals hold every amount and rate
// the system writes without rounding what the caller sets later.
constexpr int kEscalaSemValores = 4;

CampoDaColuna campoDaColuna(const SqlCursor& cursor, int coluna) {
    CampoDaColuna campo;
    campo.nome = cursor.columnNames().at(coluna);
    switch (cursor.columnType(coluna)) {
        case TipoColuna::SmallInt:
            campo.tipo = ftSmallint;
            break;
        case TipoColuna::Integer:
            campo.tipo = ftInteger;
            break;
        case TipoColuna::LargeInt:
            campo.tipo = ftLargeint;
            break;
        case TipoColuna::Float:
            campo.tipo = ftFloat;
            break;
        case TipoColuna::Bcd:
            campo.tipo = ftFMTBcd;
            campo.tamanho = cursor.columnScale(coluna);
            // PostgreSQL reports no scale for computed decimals (sums, products): their rows say it.
            campo.aprenderDosValores = campo.tamanho == 0;
            break;
        case TipoColuna::String:
            campo.tipo = ftString;
            campo.tamanho = std::max(0, cursor.columnSize(coluna));
            break;
        case TipoColuna::Memo:
            campo.tipo = ftMemo;
            break;
        case TipoColuna::Date:
            campo.tipo = ftDate;
            break;
        case TipoColuna::TimeStamp:
            campo.tipo = ftTimeStamp;
            break;
        case TipoColuna::Desconhecido:
            campo.aprenderDosValores = true;
            break;
    }
    return campo;
}

// The type of a column the cursor could not type, from its values.
void aprenderTipo(CampoDaColuna& campo, const std::vector<std::vector<QVariant>>& linhas, size_t coluna) {
    if (campo.tipo == ftFMTBcd) {
        int escala = -1;
        bool soInteiros = true;
        for (const auto& linha : linhas) {
            const QVariant& valor = linha[coluna];
            if (valor.isNull()) continue;
            if (valor.metaType() == QMetaType::fromType<Bcd>()) {
                soInteiros = false;
                escala = std::max(escala, static_cast<const Bcd*>(valor.constData())->scale());
            } else {
                escala = std::max(escala, 0);
            }
        }
        if (escala < 0) {
            campo.tamanho = kEscalaSemValores;
        } else if (soInteiros) {
            campo.tipo = ftLargeint;
            campo.tamanho = 0;
        } else {
            campo.tamanho = escala;
        }
        return;
    }
    campo.tipo = ftString;
    for (const auto& linha : linhas) {
        const QVariant& valor = linha[coluna];
        if (valor.isNull()) continue;
        switch (valor.metaType().id()) {
            case QMetaType::Bool:
                campo.tipo = ftBoolean;
                break;
            case QMetaType::QTime:
                campo.tipo = ftTime;
                break;
            case QMetaType::Int:
                campo.tipo = ftInteger;
                break;
            case QMetaType::LongLong:
                campo.tipo = ftLargeint;
                break;
            case QMetaType::Double:
                campo.tipo = ftFloat;
                break;
            case QMetaType::QDate:
                campo.tipo = ftDate;
                break;
            case QMetaType::QDateTime:
                campo.tipo = ftTimeStamp;
                break;
            default:
                campo.tipo = valor.metaType() == QMetaType::fromType<Bcd>() ? ftFMTBcd : ftMemo;
                if (campo.tipo == ftFMTBcd)
                    campo.tamanho = static_cast<const Bcd*>(valor.constData())->scale();
                break;
        }
        return;
    }
}

}  // namespace

qsizetype CarregarCursor(TnClientDataSet& dataSet, SqlCursor& cursor) {
    const int colunas = cursor.columnCount();
    std::vector<std::vector<QVariant>> lidas;
    bool leuAntes = false;

    if (dataSet.FieldCount() == 0) {
        std::vector<CampoDaColuna> campos;
        campos.reserve(static_cast<size_t>(colunas));
        bool aprender = false;
        for (int i = 0; i < colunas; ++i) {
            campos.push_back(campoDaColuna(cursor, i));
            aprender = aprender || campos.back().aprenderDosValores;
        }
        if (aprender) {
            // Only a column of unknown type makes the rows wait in memory before they are loaded.
            while (cursor.next()) {
                std::vector<QVariant> linha(static_cast<size_t>(colunas));
                for (int i = 0; i < colunas; ++i) linha[static_cast<size_t>(i)] = cursor.value(i);
                lidas.push_back(std::move(linha));
            }
            leuAntes = true;
            for (size_t i = 0; i < campos.size(); ++i)
                if (campos[i].aprenderDosValores) aprenderTipo(campos[i], lidas, i);
        }
        for (const CampoDaColuna& campo : campos) {
            if (dataSet.FindField(campo.nome)) continue;  // a name given twice: the first column serves
            if (campo.tipo == ftFMTBcd)
                dataSet.AddField(campo.nome, ftFMTBcd, campo.tamanho);
            else
                dataSet.AddField(campo.nome, campo.tipo, campo.tamanho);
        }
    }

    // Which columns fill which fields: by name, the first column of a name, stored fields only.
    QStringList nomes;
    std::vector<int> indices;
    for (int i = 0; i < colunas; ++i) {
        const QString& nome = cursor.columnNames().at(i);
        const TnField* campo = dataSet.FindField(nome);
        if (!campo || !campo->IsStored() || nomes.contains(campo->FieldName(), Qt::CaseInsensitive)) continue;
        nomes.append(campo->FieldName());
        indices.push_back(i);
    }
    if (nomes.isEmpty())
        throw EnError(u"A consulta não tem nenhuma coluna com o nome de um campo de %1."_s.arg(
            dataSet.Name().isEmpty() ? u"(sem nome)"_s : dataSet.Name()));

    TnCargaLinhas carga(dataSet, nomes);
    std::vector<QVariant> valores(indices.size());
    if (leuAntes) {
        for (const auto& linha : lidas) {
            for (size_t j = 0; j < indices.size(); ++j) valores[j] = linha[static_cast<size_t>(indices[j])];
            carga.Adicionar(valores.data(), static_cast<qsizetype>(valores.size()));
        }
    } else {
        while (cursor.next()) {
            for (size_t j = 0; j < indices.size(); ++j) valores[j] = cursor.value(indices[j]);
            carga.Adicionar(valores.data(), static_cast<qsizetype>(valores.size()));
        }
    }
    carga.Concluir();
    return carga.Quantidade();
}

void NaTransacaoLeitura(const std::function<void()>& leitura) {
    TnDMConexao& conexao = nDMConexao();
    conexao.StartTransactionRO(1);
    try {
        leitura();
    } catch (...) {
        conexao.CommitRO(1);
        throw;
    }
    conexao.CommitRO(1);
}

void NaTransacaoEscrita(const std::function<void()>& trabalho) {
    TnDMConexao& conexao = nDMConexao();
    const bool externa = conexao.InTransaction();
    conexao.StartTransaction(1, true, false);
    try {
        if (externa)
            conexao.ComSavepoint(trabalho);
        else
            trabalho();
    } catch (...) {
        // Inside the caller's transaction the savepoint undid this work: ending this level with a
        // commit leaves the caller's transaction usable, and the caller decides.
        if (externa)
            conexao.Commit(1);
        else
            conexao.RollBack(1);
        throw;
    }
    conexao.Commit(1);
}

QStringList ColunasDaTabela(const QString& tabela) {
    ConferirIdentificador(tabela, u"tabela"_s);
    auto cursor = nDMConexao().ExecuteQuery(u"select * from %1 where 1 = 0"_s.arg(tabela));
    return cursor->columnNames();
}

void ConferirIdentificador(const QString& nome, const QString& oQue) {
    bool valido = !nome.isEmpty() && nome.size() <= 63 && (nome.at(0).isLetter() || nome.at(0) == u'_');
    for (const QChar c : nome)
        valido = valido && c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_' || c == u'$');
    if (!valido) throw EnError(u"Nome de %1 inválido: \"%2\"."_s.arg(oQue, nome));
}

// ---- TnClientDataSetSQL ----

class TnClientDataSetSQL::Provedor : public TnProvedorDados {
  public:
    Provedor(const QString& sql, const ValoresSql& valores, const OpcoesSQL& opcoes)
        : sql(sql), valores(valores), opcoes(opcoes) {}

    void FornecerDados(TnClientDataSet& dataSet) override {
        auto ler = [&] {
            auto cursor = nDMConexao().ExecuteQuery(sql, valores);
            CarregarCursor(dataSet, *cursor);
        };
        if (opcoes.LeituraConsistente)
            NaTransacaoLeitura(ler);
        else
            ler();
        if (opcoes.SomenteLeitura)
            for (int i = 0; i < dataSet.FieldCount(); ++i) dataSet.Fields(i).SetReadOnly(true);
    }

    QString sql;
    ValoresSql valores;
    OpcoesSQL opcoes;
};

TnClientDataSetSQL::TnClientDataSetSQL(const QString& sql, const ValoresSql& valores, const OpcoesSQL& opcoes)
    : TnClientDataSet(opcoes.Nome), consulta_(std::make_unique<Provedor>(sql, valores, opcoes)) {
    SetProvedor(consulta_.get());
}

TnClientDataSetSQL::~TnClientDataSetSQL() {
    SetProvedor(nullptr);
}

const QString& TnClientDataSetSQL::SQL() const {
    return consulta_->sql;
}

const ValoresSql& TnClientDataSetSQL::Valores() const {
    return consulta_->valores;
}

const OpcoesSQL& TnClientDataSetSQL::Opcoes() const {
    return consulta_->opcoes;
}

void TnClientDataSetSQL::Reexecutar(const ValoresSql& valores) {
    Reexecutar(consulta_->sql, valores);
}

void TnClientDataSetSQL::Reexecutar(const QString& sql, const ValoresSql& valores) {
    Close();
    if (sql != consulta_->sql) {
        ClearFields();
        consulta_->sql = sql;
    }
    consulta_->valores = valores;
    Open();
}
