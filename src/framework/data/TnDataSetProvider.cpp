#include "framework/data/TnDataSetProvider.h"

#include <QRegularExpression>
#include <algorithm>
#include <deque>
#include <exception>
#include <optional>

#include "framework/core/Errors.h"
#include "framework/data/ConsultaSQL.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/NutildbComandos.h"
#include "framework/dataset/Definicao.h"
#include "framework/db/Nutilsequence.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace Qt::StringLiterals;

namespace {

QStringList nomesDaLista(const QString& lista) {
    QStringList nomes;
    for (const QString& parte : lista.split(u';', Qt::SkipEmptyParts))
        if (!parte.trimmed().isEmpty()) nomes.append(parte.trimmed());
    return nomes;
}

QString juntarCondicoes(const QString& a, const QString& b) {
    if (a.trimmed().isEmpty()) return b.trimmed();
    if (b.trimmed().isEmpty()) return a.trimmed();
    return u"(%1) and (%2)"_s.arg(a.trimmed(), b.trimmed());
}

// The select limited to a window of rows, through the portable escape right after SELECT.
QString comLimite(const QString& sql, qsizetype pular, int quantidade) {
    static const QRegularExpression inicio(u"^\\s*select\\b"_s, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = inicio.match(sql);
    if (!m.hasMatch())
        throw EnError(u"A leitura em pacotes precisa de um SQL que comece por SELECT: %1"_s.arg(sql));
    return sql.left(m.capturedEnd()) + u" {LIMIT(%1, %2)}"_s.arg(pular).arg(quantidade) +
           sql.mid(m.capturedEnd());
}

QString nomeOuSemNome(const TnClientDataSet& dataSet) {
    return dataSet.Name().isEmpty() ? u"(sem nome)"_s : dataSet.Name();
}

}  // namespace

// The fields of a dataset as the table receives them.
struct TnDataSetProvider::Estrutura {
    struct Campo {
        const TnField* campo;
        QString coluna;
    };
    std::vector<Campo> campos;  // every field that reaches a statement
    std::vector<Campo> chave;
};

// A row being applied, with its own copy of the values: keys and hooks' values are written into
// the copy (which the statements read) and into the dataset, whose own value arrays move when a
// row changes.
struct TnDataSetProvider::LinhaAplicada {
    LinhaAplicada(const TnRegistroAlterado& origem, size_t quantidade) : registro(origem) {
        if (origem.oldValues) antigos.assign(origem.oldValues, origem.oldValues + quantidade);
        if (origem.newValues) novos.assign(origem.newValues, origem.newValues + quantidade);
        registro.oldValues = origem.oldValues ? antigos.data() : nullptr;
        registro.newValues = origem.newValues ? novos.data() : nullptr;
    }
    LinhaAplicada(const LinhaAplicada&) = delete;
    LinhaAplicada& operator=(const LinhaAplicada&) = delete;

    std::vector<QVariant> antigos;
    std::vector<QVariant> novos;
    TnRegistroAlterado registro;
};

// The values an apply wrote into the rows it stores, so that a failure gives the rows back what
// they had. Where a value goes besides the copy depends on where the row lives: a logged change
// in the dataset's rows, or the row being posted in the edit buffer.
class TnDataSetProvider::Aplicacao {
  public:
    using TEscrever =
        std::function<void(const TnRegistroAlterado& registro, TnField& campo, const QVariant& valor)>;

    Aplicacao(TnClientDataSet& dataSet, TEscrever escrever)
        : dataSet(dataSet), escrever_(std::move(escrever)) {}

    void definir(LinhaAplicada& linha, const TnField& campo, const QVariant& valor) {
        const bool jaGuardado = std::any_of(definidos_.begin(), definidos_.end(), [&](const Definido& d) {
            return d.linha == &linha && d.campo == &campo;
        });
        if (!jaGuardado) definidos_.push_back({&linha, &campo, linha.registro.Value(campo)});
        escrever(linha, campo, valor);
    }

    // Gives back the values written since `desde` (all of them by default), the last first.
    void desfazer(size_t desde = 0) {
        while (definidos_.size() > desde) {
            const Definido d = definidos_.back();
            definidos_.pop_back();
            try {
                escrever(*d.linha, *d.campo, d.anterior);
            } catch (...) {
                // a row a hook removed meanwhile has nothing to give back
            }
        }
    }
    size_t marca() const { return definidos_.size(); }

    TnClientDataSet& dataSet;

  private:
    void escrever(LinhaAplicada& linha, const TnField& campo, const QVariant& valor) {
        TnField& destino = dataSet.Fields(campo.Index());
        const QVariant convertido = destino.ConverterValor(valor);
        std::vector<QVariant>& valores = linha.registro.updateKind == ukDelete ? linha.antigos : linha.novos;
        escrever_(linha.registro, destino, convertido);
        valores[static_cast<size_t>(campo.StorageIndex())] = convertido;
    }

    struct Definido {
        LinhaAplicada* linha;
        const TnField* campo;
        QVariant anterior;
    };
    TEscrever escrever_;
    std::vector<Definido> definidos_;
};

namespace {

size_t quantidadeArmazenados(const TnClientDataSet& dataSet) {
    size_t quantidade = 0;
    for (int i = 0; i < dataSet.FieldCount(); ++i)
        quantidade = std::max(quantidade, static_cast<size_t>(dataSet.Fields(i).StorageIndex() + 1));
    return quantidade;
}

// The row being posted takes values into the edit buffer without its field handlers: a key given
// at store time is the database's, not something the user typed, and a read-only key takes it
// too.
void escreverNoBuffer(TnField& campo, const QVariant& valor) {
    const bool somenteLeitura = campo.ReadOnly();
    TnField::TFieldNotifyEvent onValidate = std::move(campo.OnValidate);
    TnField::TFieldNotifyEvent onChange = std::move(campo.OnChange);
    campo.OnValidate = nullptr;
    campo.OnChange = nullptr;
    campo.SetReadOnly(false);
    auto restaurar = [&] {
        campo.SetReadOnly(somenteLeitura);
        campo.OnValidate = std::move(onValidate);
        campo.OnChange = std::move(onChange);
    };
    try {
        campo.SetValue(valor);
    } catch (...) {
        restaurar();
        throw;
    }
    restaurar();
}

// Work of an apply stopped by its failed rows (not an error of the apply itself).
struct ParadaPorErros {};

}  // namespace

TnDataSetProvider::TnDataSetProvider() = default;

TnDataSetProvider::TnDataSetProvider(const QString& tabela) {
    SetTabela(tabela);
}

TnDataSetProvider::TnDataSetProvider(const DescricaoModulo& descricao) {
    SetTabela(descricao.Tabela());
    alias_ = descricao.Alias();
    chavePrimaria_ = descricao.ChavePrimaria();
    podeAlterarChave_ = descricao.PodeAlterarChave();
    montarSelect_ = [&descricao](const QString& condicao) { return descricao.SqlSelect(condicao); };
}

TnDataSetProvider::~TnDataSetProvider() = default;

void TnDataSetProvider::SetTabela(const QString& tabela) {
    const QString nome = tabela.trimmed().toUpper();
    if (!nome.isEmpty()) ConferirIdentificador(nome, u"tabela"_s);
    if (nome != tabela_) colunas_.clear();
    tabela_ = nome;
}

QString TnDataSetProvider::Select(const QString& condicao) const {
    if (montarSelect_) return montarSelect_(condicao);
    if (tabela_.isEmpty()) throw EnError(u"O provedor não tem tabela nem SQL para ler os registros."_s);
    QString sql = u"select * from %1 %2"_s.arg(tabela_, alias_);
    if (!condicao.trimmed().isEmpty()) sql += u" where "_s + condicao.trimmed();
    return sql;
}

const QStringList& TnDataSetProvider::colunasTabela() {
    if (tabela_.isEmpty()) throw EnError(u"O provedor não tem tabela para gravar os registros."_s);
    if (colunas_.isEmpty()) colunas_ = ColunasDaTabela(tabela_);
    return colunas_;
}

TnDataSetProvider::Estrutura TnDataSetProvider::estrutura(const TnClientDataSet& dataSet) {
    const QStringList& colunas = colunasTabela();
    // The column of a field, or nothing when the field does not belong to the table.
    auto colunaDe = [&](const TnField& campo) -> std::optional<QString> {
        QString coluna = campo.Origin().trimmed().toUpper();
        if (coluna.contains(u'.')) {
            if (coluna.section(u'.', 0, 0) != tabela_) return std::nullopt;
            coluna = coluna.section(u'.', 1);
        }
        if (coluna.isEmpty()) coluna = campo.FieldName().toUpper();
        if (!colunas.contains(coluna)) return std::nullopt;
        return coluna;
    };

    Estrutura resultado;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const TnField& campo = dataSet.Fields(i);
        if (campo.FieldKind() != fkData) continue;
        if (!(campo.ProviderFlags() & pfInUpdate) || (campo.ProviderFlags() & pfHidden)) continue;
        if (campo.Definicao() && !campo.Definicao()->Importar()) continue;
        if (const auto coluna = colunaDe(campo)) resultado.campos.push_back({&campo, *coluna});
    }
    for (const QString& nome : CamposChave(dataSet)) {
        const TnField& campo = dataSet.FieldByName(nome);
        const auto coluna = campo.FieldKind() == fkData ? colunaDe(campo) : std::nullopt;
        if (!coluna)
            throw EnError(u"O campo chave %1 de %2 não é coluna da tabela %3."_s.arg(
                campo.FieldName(), nomeOuSemNome(dataSet), tabela_));
        resultado.chave.push_back({&campo, *coluna});
    }
    return resultado;
}

QStringList TnDataSetProvider::chaveDeclarada(const TnClientDataSet& dataSet) const {
    QStringList nomes = nomesDaLista(chavePrimaria_);
    if (nomes.isEmpty())
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            if (dataSet.Fields(i).ProviderFlags() & pfInKey) nomes.append(dataSet.Fields(i).FieldName());
    return nomes;
}

QStringList TnDataSetProvider::CamposChave(const TnClientDataSet& dataSet) const {
    QStringList nomes = chaveDeclarada(dataSet);
    if (nomes.isEmpty())
        throw EnError(
            u"A tabela %1 não tem chave declarada em %2: declare ChavePrimaria ou marque os "
            "campos da chave (pfInKey)."_s.arg(tabela_, nomeOuSemNome(dataSet)));
    return nomes;
}

// ---- reading ----

int TnDataSetProvider::carregar(TnClientDataSet& dataSet, const QString& sql, bool pularExistentes) {
    int carregadas = 0;
    NaTransacaoLeitura([&] {
        auto cursor = nDMConexao().ExecuteQuery(sql, valores_);
        if (!pularExistentes) {
            carregadas = static_cast<int>(CarregarCursor(dataSet, *cursor));
            return;
        }
        // Read apart first, then append only the keys the dataset does not hold (without a key,
        // every row read).
        TnClientDataSet lidas(dataSet.Name());
        lidas.CopiarEstrutura(dataSet);
        lidas.CreateDataSet();
        CarregarCursor(lidas, *cursor);
        const QStringList chave = chaveDeclarada(dataSet);
        QStringList nomes;
        for (int i = 0; i < lidas.FieldCount(); ++i) nomes.append(lidas.Fields(i).FieldName());
        std::vector<QVariantList> novas;
        for (lidas.First(); !lidas.Eof(); lidas.Next()) {
            QStringList condicao;
            for (const QString& campo : chave)
                condicao.append(Nutil::ValorParaFiltro(campo, u"="_s, lidas.FieldByName(campo).Value()));
            if (!chave.isEmpty() && !dataSet.LocalizarTodos(condicao.join(u" and "_s)).empty()) continue;
            QVariantList linha;
            for (int i = 0; i < lidas.FieldCount(); ++i) linha.append(lidas.Fields(i).Value());
            novas.push_back(std::move(linha));
        }
        TnCargaLinhas carga(dataSet, nomes);
        for (const QVariantList& linha : novas) carga.Adicionar(linha);
        carga.Concluir();
        carregadas = static_cast<int>(novas.size());
    });
    return carregadas;
}

void TnDataSetProvider::FornecerDados(TnClientDataSet& dataSet) {
    QString sql = Select(condicao_);
    if (packetRecords_ >= 0) sql = comLimite(sql, 0, packetRecords_);
    linhasLidas_ = carregar(dataSet, sql, false);
}

int TnDataSetProvider::GetNextPacket(TnClientDataSet& dataSet) {
    if (packetRecords_ <= 0 || !dataSet.Active()) return 0;
    dataSet.CheckBrowseMode();
    const int lidas = carregar(dataSet, comLimite(Select(condicao_), linhasLidas_, packetRecords_), false);
    linhasLidas_ += lidas;
    return lidas;
}

int TnDataSetProvider::FetchRegistros(TnClientDataSet& dataSet, const QString& condicao) {
    if (!dataSet.Active()) dataSet.Open();
    dataSet.CheckBrowseMode();
    return carregar(dataSet, Select(juntarCondicoes(condicao_, condicao)), true);
}

void TnDataSetProvider::AtualizarRegistro(TnClientDataSet& dataSet) {
    const TnBookmark linha = dataSet.Bookmark();
    if (linha.isNull()) return;
    QStringList condicao;
    for (const QString& nome : CamposChave(dataSet)) {
        const TnField& campo = dataSet.FieldByName(nome);
        const QString coluna = alias_.isEmpty() ? campo.FieldName() : alias_ + u'.' + campo.FieldName();
        condicao.append(Nutil::ValorParaSQL(coluna, u"="_s, campo.Value()));
    }
    NaTransacaoLeitura([&] {
        auto cursor = nDMConexao().ExecuteQuery(Select(juntarCondicoes(condicao_, condicao.join(u" and "_s))),
                                                valores_);
        if (!cursor->next())
            throw EnError(
                u"O registro não existe mais na tabela %1: foi excluído por outro usuário."_s.arg(tabela_));
        for (int i = 0; i < cursor->columnCount(); ++i) {
            const TnField* campo = dataSet.FindField(cursor->columnNames().at(i));
            if (campo && campo->IsStored()) dataSet.DefinirValorSemLog(linha, *campo, cursor->value(i));
        }
    });
}

// ---- writing ----

void TnDataSetProvider::DoBeforeUpdateRecord(TnClientDataSet& dataSet, TnDelta& delta, TUpdateKind updateKind,
                                             bool& applied) {
    if (BeforeUpdateRecord) BeforeUpdateRecord(*this, dataSet, delta, updateKind, applied);
}

void TnDataSetProvider::DoAfterUpdateRecord(TnClientDataSet& dataSet, TnDelta& delta,
                                            TUpdateKind updateKind) {
    if (AfterUpdateRecord) AfterUpdateRecord(*this, dataSet, delta, updateKind);
}

void TnDataSetProvider::darChaves(Aplicacao& aplicacao, const Estrutura& estrutura, LinhaAplicada& linha) {
    TnClientDataSet& dataSet = aplicacao.dataSet;
    const TnRegistroAlterado& registro = linha.registro;
    for (const Estrutura::Campo& gravado : estrutura.campos) {
        const TnField& campo = *gravado.campo;
        if (!campo.Definicao() || !campo.Definicao()->AutoIncrementar()) continue;
        const QString sequence = campo.Definicao()->NomeSequence().trimmed();
        qint64 valor = 0;
        if (sequence.isEmpty()) {
            // The next free value among the rows that share the rest of the key.
            QStringList condicao;
            for (const Estrutura::Campo& chave : estrutura.chave) {
                if (chave.campo == &campo) continue;
                const QVariant valorChave = registro.Value(*chave.campo);
                if (!vorb::field_value::nulo(valorChave))
                    condicao.append(Nutil::ValorParaSQL(chave.coluna, u"="_s, valorChave));
            }
            valor = TnDMSQLDataSet::PegarProximoCodigo(tabela_, gravado.coluna, condicao.join(u" and "_s));
        } else if (sequence.contains(u'(')) {
            const QString nomeEmpresa = sequence.section(u'(', 1).section(u')', 0, 0).trimmed();
            const TnField* campoEmpresa = dataSet.FindField(nomeEmpresa);
            const QVariant empresa = campoEmpresa ? registro.Value(*campoEmpresa) : QVariant();
            if (vorb::field_value::nulo(empresa))
                throw EnField(nomeEmpresa,
                              u"Informe %1 antes de gravar: a chave %2 vem da sequência da "
                              "empresa."_s.arg(campoEmpresa ? campoEmpresa->DisplayLabel() : nomeEmpresa,
                                               campo.DisplayLabel()));
            valor = Nutilsequence::PegarProximaSequenceEmpresa(sequence, empresa.toInt(), tabela_,
                                                               gravado.coluna);
        } else {
            valor = Nutilsequence::PegarProximaSequence(sequence);
        }
        aplicacao.definir(linha, campo, valor);
    }
}

void TnDataSetProvider::executarComando(const Estrutura& estrutura, const TnRegistroAlterado& registro) {
    TnDMConexao& conexao = nDMConexao();
    auto chaveComoCarregada = [&] {
        Nutildb::ColunasValores chave;
        for (const Estrutura::Campo& c : estrutura.chave)
            chave.emplace_back(c.coluna, registro.OldValue(*c.campo));
        return chave;
    };
    auto naoEncontrado = [&] {
        return EnError(
            u"O registro não foi encontrado na tabela %1: foi alterado ou excluído por outro "
            "usuário. Atualize os dados e tente de novo."_s.arg(tabela_));
    };
    switch (registro.updateKind) {
        case ukInsert: {
            Nutildb::ColunasValores colunas;
            for (const Estrutura::Campo& c : estrutura.campos) {
                const QVariant valor = registro.Value(*c.campo);
                if (!vorb::field_value::nulo(valor)) colunas.emplace_back(c.coluna, valor);
            }
            if (colunas.empty())
                throw EnError(u"O registro novo de %1 não tem nenhum valor para gravar."_s.arg(tabela_));
            const Nutildb::ComandoLinha comando = Nutildb::MontarInsert(tabela_, colunas);
            conexao.Executar(comando.sql, comando.valores);
            return;
        }
        case ukModify: {
            for (const Estrutura::Campo& c : estrutura.chave)
                if (!podeAlterarChave_ && registro.Changed(*c.campo))
                    throw EnField(c.campo->FieldName(),
                                  u"O campo %1 faz parte da chave do registro e não pode ser alterado."_s.arg(
                                      c.campo->DisplayLabel()));
            Nutildb::ColunasValores alterados;
            for (const Estrutura::Campo& c : estrutura.campos)
                if (registro.Changed(*c.campo)) alterados.emplace_back(c.coluna, registro.Value(*c.campo));
            if (alterados.empty()) return;
            const Nutildb::ComandoLinha comando =
                Nutildb::MontarUpdate(tabela_, alterados, chaveComoCarregada());
            if (conexao.ExecuteCommand(comando.sql, comando.valores) == 0) throw naoEncontrado();
            return;
        }
        case ukDelete: {
            const Nutildb::ComandoLinha comando = Nutildb::MontarDelete(tabela_, chaveComoCarregada());
            if (conexao.ExecuteCommand(comando.sql, comando.valores) == 0) throw naoEncontrado();
            return;
        }
    }
}

void TnDataSetProvider::aplicarLinha(Aplicacao& aplicacao, const Estrutura& estrutura, LinhaAplicada& linha) {
    TnClientDataSet& dataSet = aplicacao.dataSet;
    const TUpdateKind tipo = linha.registro.updateKind;
    if (tipo == ukInsert) darChaves(aplicacao, estrutura, linha);
    TnDelta delta(dataSet, linha.registro, [&](const TnField& campo, const QVariant& valor) {
        aplicacao.definir(linha, campo, valor);
    });
    bool applied = false;
    DoBeforeUpdateRecord(dataSet, delta, tipo, applied);
    if (!applied) executarComando(estrutura, linha.registro);
    DoAfterUpdateRecord(dataSet, delta, tipo);
}

void TnDataSetProvider::AplicarRegistro(TnClientDataSet& dataSet, TnBookmark registro) {
    std::unique_ptr<LinhaAplicada> linha;
    for (const TnRegistroAlterado& alteracao : dataSet.Alteracoes())
        if (alteracao.bookmark == registro)
            linha = std::make_unique<LinhaAplicada>(alteracao, quantidadeArmazenados(dataSet));
    if (!linha) return;
    const Estrutura campos = estrutura(dataSet);
    Aplicacao aplicacao(dataSet,
                        [&dataSet](const TnRegistroAlterado& r, TnField& campo, const QVariant& valor) {
                            dataSet.DefinirValorSemLog(r.bookmark, campo, valor);
                        });
    try {
        NaTransacaoEscrita([&] { aplicarLinha(aplicacao, campos, *linha); });
    } catch (...) {
        aplicacao.desfazer();
        throw;
    }
    dataSet.MarcarAplicada(registro);
}

void TnDataSetProvider::AplicarRegistroAtual(TnClientDataSet& dataSet, TUpdateKind tipo) {
    const TDataSetState estado = dataSet.State();
    const bool editando = estado == dsInsert || estado == dsEdit;
    if (!editando && tipo != ukDelete) {
        AplicarRegistro(dataSet, dataSet.Bookmark());
        return;
    }
    if (editando && tipo == ukDelete)
        throw EnError(u"Termine a edição de %1 antes de excluir o registro."_s.arg(nomeOuSemNome(dataSet)));
    if (!editando && dataSet.IsEmpty()) return;

    // The row as the dataset has it now: the edit buffer, or the current row about to go.
    const size_t quantidade = quantidadeArmazenados(dataSet);
    std::vector<QVariant> antigos(quantidade);
    std::vector<QVariant> novos(quantidade);
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const TnField& campo = dataSet.Fields(i);
        if (!campo.IsStored()) continue;
        antigos[static_cast<size_t>(campo.StorageIndex())] = campo.OldValue();
        novos[static_cast<size_t>(campo.StorageIndex())] = campo.Value();
    }
    TnRegistroAlterado atual;
    atual.updateKind = estado == dsInsert ? ukInsert : (estado == dsEdit ? ukModify : ukDelete);
    if (atual.updateKind != ukInsert) {
        atual.bookmark = dataSet.Bookmark();
        atual.oldValues = antigos.data();
    }
    if (atual.updateKind != ukDelete) atual.newValues = novos.data();
    LinhaAplicada linha(atual, quantidade);

    const Estrutura campos = estrutura(dataSet);
    Aplicacao aplicacao(dataSet, [](const TnRegistroAlterado&, TnField& campo, const QVariant& valor) {
        escreverNoBuffer(campo, valor);
    });
    try {
        NaTransacaoEscrita([&] { aplicarLinha(aplicacao, campos, linha); });
    } catch (...) {
        aplicacao.desfazer();
        throw;
    }
}

int TnDataSetProvider::AplicarAlteracoes(TnClientDataSet& dataSet, int maxErrors) {
    std::deque<LinhaAplicada> linhas;
    const size_t quantidade = quantidadeArmazenados(dataSet);
    for (const TnRegistroAlterado& alteracao : dataSet.Alteracoes())
        linhas.emplace_back(alteracao, quantidade);
    if (linhas.empty()) return 0;
    const Estrutura campos = estrutura(dataSet);
    Aplicacao aplicacao(dataSet,
                        [&dataSet](const TnRegistroAlterado& r, TnField& campo, const QVariant& valor) {
                            dataSet.DefinirValorSemLog(r.bookmark, campo, valor);
                        });
    TnDMConexao& conexao = nDMConexao();
    std::vector<TnBookmark> aplicadas;
    int erros = 0;

    // Reports a failed row to the dataset; answers whether the apply must stop.
    auto reportar = [&](const TnRegistroAlterado& registro, const std::exception_ptr& falha) {
        auto falhou = [&](const EnError& erro) {
            ++erros;
            dataSet.MarcarFalha(registro.bookmark, erro.message());
            const TReconcileAction acao = dataSet.DoReconcileError(erro, registro.updateKind);
            return acao == raAbort || (maxErrors >= 0 && erros > maxErrors);
        };
        try {
            std::rethrow_exception(falha);
        } catch (const EnError& erro) {
            return falhou(erro);
        } catch (const std::exception& erro) {
            return falhou(EnError(QString::fromUtf8(erro.what())));
        }
    };

    // With no error allowed the first failure ends the apply, and the row is reported once the
    // work is undone, so that the reconcile handler finds the database as it was and usable.
    const TnRegistroAlterado* primeiraFalha = nullptr;
    std::exception_ptr falhaFinal;
    try {
        NaTransacaoEscrita([&] {
            for (LinhaAplicada& linha : linhas) {
                const size_t marca = aplicacao.marca();
                std::exception_ptr falha;
                try {
                    if (maxErrors == 0)
                        aplicarLinha(aplicacao, campos, linha);
                    else
                        conexao.ComSavepoint([&] { aplicarLinha(aplicacao, campos, linha); });
                    aplicadas.push_back(linha.registro.bookmark);
                } catch (const std::exception&) {
                    falha = std::current_exception();
                }
                if (!falha) continue;
                aplicacao.desfazer(marca);
                if (maxErrors == 0) {
                    primeiraFalha = &linha.registro;
                    falhaFinal = falha;
                    throw ParadaPorErros();
                }
                if (reportar(linha.registro, falha)) throw ParadaPorErros();
            }
        });
    } catch (const ParadaPorErros&) {
        aplicacao.desfazer();
        if (primeiraFalha) reportar(*primeiraFalha, falhaFinal);
        return erros;
    } catch (...) {
        aplicacao.desfazer();
        throw;
    }
    for (const TnBookmark& linha : aplicadas) dataSet.MarcarAplicada(linha);
    return erros;
}
