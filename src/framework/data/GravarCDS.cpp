#include "framework/data/GravarCDS.h"

#include <QStringList>
#include <algorithm>

#include "framework/core/Errors.h"
#include "framework/data/ConsultaSQL.h"
#include "framework/data/NutildbComandos.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace Nutildb {

namespace {

// Restores the dataset's view and row however the walk ends.
class PosicaoGuardada {
  public:
    explicit PosicaoGuardada(TnClientDataSet& dataSet) : dataSet_(dataSet) {
        dataSet_.DisableControls();
        dataSet_.SetSavePoint();
    }
    ~PosicaoGuardada() {
        try {
            dataSet_.RestoreSavePoint();
        } catch (...) {
            // the row it stood on may be gone; the dataset stays where the walk left it
        }
        dataSet_.EnableControls();
    }
    PosicaoGuardada(const PosicaoGuardada&) = delete;
    PosicaoGuardada& operator=(const PosicaoGuardada&) = delete;

  private:
    TnClientDataSet& dataSet_;
};

}  // namespace

int GravarCDS(const QString& tabela, TnClientDataSet& dataSet, bool atualizarExistentes,
              const QString& camposChave, bool inserirNovos) {
    const QString nomeTabela = tabela.trimmed().toUpper();
    ConferirIdentificador(nomeTabela, u"tabela"_s);
    if (!dataSet.Active())
        throw EnError(u"O conjunto de dados %1 está fechado: não há registros para gravar em %2."_s.arg(
            dataSet.Name(), nomeTabela));
    dataSet.CheckBrowseMode();
    if (!atualizarExistentes && !inserirNovos) return 0;

    const QStringList colunasTabela = ColunasDaTabela(nomeTabela);
    std::vector<const TnField*> chave;
    for (const QString& parte : camposChave.split(u';', Qt::SkipEmptyParts)) {
        const QString nome = parte.trimmed();
        if (nome.isEmpty()) continue;
        const TnField* campo = dataSet.FindField(nome);
        if (!campo || !campo->IsStored())
            throw EnError(u"O campo chave %1 não existe em %2."_s.arg(nome, dataSet.Name()));
        if (!colunasTabela.contains(campo->FieldName(), Qt::CaseInsensitive))
            throw EnError(u"O campo chave %1 não é coluna da tabela %2."_s.arg(nome, nomeTabela));
        chave.push_back(campo);
    }
    if (chave.empty()) throw EnError(u"Informe os campos chave para gravar em %1."_s.arg(nomeTabela));
    std::vector<const TnField*> demais;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const TnField& campo = dataSet.Fields(i);
        if (!campo.IsStored() || std::find(chave.begin(), chave.end(), &campo) != chave.end()) continue;
        if (colunasTabela.contains(campo.FieldName(), Qt::CaseInsensitive)) demais.push_back(&campo);
    }

    TnDMConexao& conexao = nDMConexao();
    int gravados = 0;
    PosicaoGuardada posicao(dataSet);
    NaTransacaoEscrita([&] {
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
            ColunasValores valoresChave;
            for (const TnField* campo : chave)
                valoresChave.emplace_back(campo->FieldName().toUpper(), campo->Value());
            if (atualizarExistentes) {
                int alterados = 0;
                if (demais.empty()) {
                    const ComandoLinha existe = MontarExiste(nomeTabela, valoresChave);
                    alterados = conexao.ExecuteQuery(existe.sql, existe.valores)->next() ? 1 : 0;
                } else {
                    ColunasValores atribuicoes;
                    for (const TnField* campo : demais)
                        atribuicoes.emplace_back(campo->FieldName().toUpper(), campo->Value());
                    const ComandoLinha update = MontarUpdate(nomeTabela, atribuicoes, valoresChave);
                    alterados = conexao.ExecuteCommand(update.sql, update.valores);
                }
                if (alterados > 0) {
                    // Counted as written only when something was set.
                    if (!demais.empty()) ++gravados;
                    continue;
                }
            } else {
                const ComandoLinha existe = MontarExiste(nomeTabela, valoresChave);
                if (conexao.ExecuteQuery(existe.sql, existe.valores)->next()) continue;
            }
            if (!inserirNovos) continue;
            ColunasValores colunas = valoresChave;
            for (const TnField* campo : demais)
                if (!campo->IsNull()) colunas.emplace_back(campo->FieldName().toUpper(), campo->Value());
            const ComandoLinha insert = MontarInsert(nomeTabela, colunas);
            conexao.Executar(insert.sql, insert.valores);
            ++gravados;
        }
    });
    return gravados;
}

}  // namespace Nutildb
