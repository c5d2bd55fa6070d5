#include "framework/db/DadosReferencia.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include "framework/core/Errors.h"
#include "framework/db/ErroBanco.h"
#include "framework/db/Esquema.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace {

EnError erroNaLinha(const QString& caminho, int linha, const QString& motivo) {
    if (linha <= 0) return EnError(u"Dados de referência %1: %2"_s.arg(caminho, motivo));
    return EnError(u"Dados de referência %1, linha %2: %3"_s.arg(caminho).arg(linha).arg(motivo));
}

// One file split into records of fields; a quoted field may span lines.
std::vector<ArquivoReferencia::Linha> dividir(const QString& caminho, const QString& text) {
    std::vector<ArquivoReferencia::Linha> records;
    ArquivoReferencia::Linha record;
    QString field;
    bool quoted = false;     // inside quotes
    bool wasQuoted = false;  // the current field was written between quotes
    bool fieldStarted = false;
    int line = 1;
    record.numero = 1;

    auto endField = [&] {
        if (wasQuoted || !field.isEmpty())
            record.valores.emplace_back(field);
        else
            record.valores.emplace_back(std::nullopt);
        field.clear();
        wasQuoted = fieldStarted = false;
    };
    auto endRecord = [&] {
        const bool blank = record.valores.empty() && !wasQuoted && field.trimmed().isEmpty();
        if (!blank) {
            endField();
            records.push_back(std::move(record));
        }
        field.clear();
        wasQuoted = fieldStarted = false;
        record = {};
    };

    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n') ++line;
                field += c;
            }
            continue;
        }
        if (c == u'"') {
            if (fieldStarted || wasQuoted)
                throw erroNaLinha(caminho, line,
                                  u"aspas no meio de um valor; escreva o valor todo entre "
                                  "aspas e dobre as aspas de dentro"_s);
            quoted = wasQuoted = fieldStarted = true;
        } else if (c == u';') {
            endField();
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
            endRecord();
            ++line;
            record.numero = line;
        } else {
            if (wasQuoted) throw erroNaLinha(caminho, line, u"texto depois das aspas que fecham o valor"_s);
            field += c;
            fieldStarted = true;
        }
    }
    if (quoted) throw erroNaLinha(caminho, record.numero, u"aspas abertas e não fechadas"_s);
    endRecord();
    return records;
}

// The value as the driver binds it, checked against the column.
QVariant valorDaColuna(const DefinicaoColuna& coluna, const QString& texto, QString& problema) {
    switch (coluna.tipo) {
        case TipoCampo::SmallInt:
        case TipoCampo::Integer:
        case TipoCampo::LargeInt: {
            bool ok = false;
            const qlonglong value = texto.trimmed().toLongLong(&ok);
            if (!ok) problema = u"\"%1\" não é um número inteiro"_s.arg(texto);
            return value;
        }
        case TipoCampo::Decimal: {
            static const QRegularExpression number(u"^-?(\\d+)(?:\\.(\\d+))?$"_s);
            const auto match = number.match(texto.trimmed());
            if (!match.hasMatch())
                problema = u"\"%1\" não é um número (use ponto para os decimais)"_s.arg(texto);
            else if (match.captured(2).size() > coluna.escala ||
                     match.captured(1).size() > coluna.tamanho - coluna.escala)
                problema = u"\"%1\" não cabe em %2"_s.arg(texto, coluna.tipoCanonico());
            return texto.trimmed();
        }
        case TipoCampo::Float: {
            bool ok = false;
            const double value = texto.trimmed().toDouble(&ok);
            if (!ok) problema = u"\"%1\" não é um número (use ponto para os decimais)"_s.arg(texto);
            return value;
        }
        case TipoCampo::Texto:
        case TipoCampo::Char:
            if (texto.size() > coluna.tamanho)
                problema =
                    u"o texto tem %1 caracteres e a coluna aceita %2"_s.arg(texto.size()).arg(coluna.tamanho);
            return texto;
        case TipoCampo::Memo:
            return texto;
        case TipoCampo::Data: {
            const QDate date = QDate::fromString(texto.trimmed(), Qt::ISODate);
            if (!date.isValid()) problema = u"\"%1\" não é uma data AAAA-MM-DD"_s.arg(texto);
            return date;
        }
        case TipoCampo::TimeStamp: {
            QString iso = texto.trimmed();
            iso.replace(u' ', u'T');
            const QDateTime moment = QDateTime::fromString(iso, Qt::ISODate);
            if (!moment.isValid()) problema = u"\"%1\" não é data e hora AAAA-MM-DD HH:MM:SS"_s.arg(texto);
            return moment;
        }
    }
    return texto;
}

// A key value as text, the same whether it came from the file or from the database.
QString textoDaChave(const DefinicaoColuna& coluna, const QVariant& valor) {
    if (valor.isNull()) return u"\x01"_s;
    switch (coluna.tipo) {
        case TipoCampo::SmallInt:
        case TipoCampo::Integer:
        case TipoCampo::LargeInt:
            return QString::number(valor.toLongLong());
        case TipoCampo::Data:
            return valor.toDate().toString(Qt::ISODate);
        case TipoCampo::Char: {
            QString text = valor.toString();
            while (text.endsWith(u' ')) text.chop(1);
            return text;
        }
        default:
            return valor.toString();
    }
}

bool chavePermitida(TipoCampo tipo) {
    return tipo == TipoCampo::SmallInt || tipo == TipoCampo::Integer || tipo == TipoCampo::LargeInt ||
           tipo == TipoCampo::Texto || tipo == TipoCampo::Char || tipo == TipoCampo::Data;
}

}  // namespace

ArquivoReferencia LerArquivoReferencia(const QString& caminho) {
    QFile file(caminho);
    if (!file.open(QIODevice::ReadOnly))
        throw EnError(u"Não foi possível ler o arquivo de dados de referência %1: %2"_s.arg(
            caminho, file.errorString()));
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(file.readAll());
    if (decoder.hasError())
        throw EnError(u"O arquivo de dados de referência %1 não está em UTF-8."_s.arg(caminho));
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);

    std::vector<ArquivoReferencia::Linha> records = dividir(caminho, text);
    if (records.empty())
        throw EnError(
            u"O arquivo de dados de referência %1 está vazio; a primeira linha deve "
            "nomear as colunas."_s.arg(caminho));
    ArquivoReferencia result;
    result.caminho = caminho;
    const ArquivoReferencia::Linha& header = records.front();
    for (const auto& name : header.valores) {
        const QString column = name.value_or(QString()).trimmed().toUpper();
        if (column.isEmpty()) throw erroNaLinha(caminho, header.numero, u"coluna sem nome no cabeçalho"_s);
        if (result.colunas.contains(column))
            throw erroNaLinha(caminho, header.numero, u"a coluna %1 aparece duas vezes"_s.arg(column));
        result.colunas.append(column);
    }
    for (size_t i = 1; i < records.size(); ++i) {
        if (records[i].valores.size() != static_cast<size_t>(result.colunas.size()))
            throw erroNaLinha(
                caminho, records[i].numero,
                u"%1 valores, mas o cabeçalho nomeia %2 colunas"_s.arg(records[i].valores.size())
                    .arg(result.colunas.size()));
        result.linhas.push_back(std::move(records[i]));
    }
    return result;
}

CargaDadosReferencia CarregarDadosReferencia(const DefinicaoTabela& tabela, const QString& arquivo) {
    const ArquivoReferencia data = LerArquivoReferencia(arquivo);
    CargaDadosReferencia result;
    result.arquivo = arquivo;
    result.tabela = tabela.nome();

    const QString& table = tabela.nome();
    std::vector<const DefinicaoColuna*> columns;
    for (const QString& name : data.colunas) {
        const DefinicaoColuna* coluna = tabela.procurarColuna(name);
        if (!coluna) throw erroNaLinha(arquivo, 1, u"a tabela %1 não tem a coluna %2"_s.arg(table, name));
        columns.push_back(coluna);
    }
    if (tabela.chave().isEmpty())
        throw EnError(u"A tabela %1 não tem chave primária para receber os dados de referência de %2."_s.arg(
            table, arquivo));
    std::vector<int> keyPositions;
    for (const QString& key : tabela.chave()) {
        const int position = static_cast<int>(data.colunas.indexOf(key));
        if (position < 0)
            throw erroNaLinha(arquivo, 1, u"falta a coluna %1, da chave de %2"_s.arg(key, table));
        if (!chavePermitida(columns[position]->tipo))
            throw EnError(
                u"A chave de %1 tem a coluna %2 (%3); dados de referência só carregam tabelas "
                "com chave de números inteiros, textos ou datas."_s.arg(table, key,
                                                                        columns[position]->tipoCanonico()));
        keyPositions.push_back(position);
    }

    // Values converted and checked before anything is written.
    std::vector<QVariantList> rows;
    std::vector<QString> keys;
    QHash<QString, int> fileKeys;
    for (const ArquivoReferencia::Linha& linha : data.linhas) {
        QVariantList values;
        for (size_t i = 0; i < columns.size(); ++i) {
            const auto& text = linha.valores[i];
            if (!text) {
                values.append(QVariant());
                continue;
            }
            QString problem;
            values.append(valorDaColuna(*columns[i], *text, problem));
            if (!problem.isEmpty())
                throw erroNaLinha(arquivo, linha.numero, u"coluna %1: %2"_s.arg(columns[i]->nome, problem));
        }
        QStringList keyParts;
        for (int position : keyPositions) {
            if (values.at(position).isNull())
                throw erroNaLinha(arquivo, linha.numero,
                                  u"a coluna %1 faz parte da chave e não pode ficar vazia"_s.arg(
                                      data.colunas.at(position)));
            keyParts.append(textoDaChave(*columns[position], values.at(position)));
        }
        const QString key = keyParts.join(QChar(0x1F));
        if (fileKeys.contains(key))
            throw erroNaLinha(arquivo, linha.numero,
                              u"a mesma chave já aparece na linha %1"_s.arg(fileKeys.value(key)));
        fileKeys.insert(key, linha.numero);
        rows.push_back(values);
        keys.push_back(key);
    }

    TnDMConexao& conexao = nDMConexao();
    QStringList keyColumns, markers;
    for (int i = 0; i < data.colunas.size(); ++i) markers.append(u":p%1"_s.arg(i));
    for (int position : keyPositions) keyColumns.append(data.colunas.at(position));
    const QString insert =
        u"insert into %1 (%2) values (%3)"_s.arg(table, data.colunas.join(u", "_s), markers.join(u", "_s));

    int current = 0;
    conexao.StartTransaction(1);
    try {
        QSet<QString> stored;
        {
            auto cursor = conexao.ExecuteQuery(u"select %1 from %2"_s.arg(keyColumns.join(u", "_s), table));
            while (cursor->next()) {
                QStringList keyParts;
                for (size_t i = 0; i < keyPositions.size(); ++i)
                    keyParts.append(
                        textoDaChave(*columns[keyPositions[i]], cursor->value(static_cast<int>(i))));
                stored.insert(keyParts.join(QChar(0x1F)));
            }
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            current = data.linhas[i].numero;
            if (stored.contains(keys[i])) {
                ++result.existentes;
                continue;
            }
            conexao.ExecuteCommand(insert, rows[i]);
            ++result.inseridos;
        }
        conexao.Commit(1);
    } catch (const Nutilexception::EnErroBanco& error) {
        conexao.RollBack(1);
        throw erroNaLinha(arquivo, current,
                          error.mensagemServidor() + u". Nenhum registro do arquivo foi gravado."_s);
    } catch (...) {
        conexao.RollBack(1);
        throw;
    }
    return result;
}
