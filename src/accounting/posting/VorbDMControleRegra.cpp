#include "accounting/posting/VorbDMControleRegra.h"

#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

TVorbDMControleRegra::TVorbDMControleRegra() {
    regra_.RegistrarFIS();
    regra_.RegistrarCtb();
}

void TVorbDMControleRegra::zerar() {
    for (const QString& nome : TnDMRegraBaseCalculo::VariaveisCtb()) regra_.SetValor(nome, 0);
}

bool TVorbDMControleRegra::ProcurarLcto(int empresa, const QString& origem, qint64 chave, int tabela) {
    const QString chaveLida = u"%1;%2;%3;%4"_s.arg(empresa).arg(origem).arg(chave).arg(tabela);
    if (chaveLida == chave_) return achou_;
    chave_ = chaveLida;
    zerar();
    achou_ = false;
    if (origem == u"C"_s) {
        const auto cursor = nDMConexao().ExecuteQuery(
            u"select VALORCONTABIL from LCTOFISENTRETIDO where CODIGOEMPRESA = :pEmpresa and "
            "CHAVELCTOFISENTRETIDO = :pChave"_s,
            {empresa, chave});
        if (cursor->next()) {
            achou_ = true;
            regra_.SetValor(u"vlrContabil"_s, cursor->value(0).toDouble());
        }
        return achou_;
    }
    if (origem != u"A"_s && origem != u"B"_s) return false;
    const QString livro = origem == u"A"_s ? u"ENT"_s : u"SAI"_s;
    // The lines posted with the table; all lines of the document when none names it.
    const QString sql =
        u"select TIPOIMPOSTO, CODIGOTABCTBFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, "
        "ISENTASIMPOSTO, OUTRASIMPOSTO from LCTOFIS%1CFOP where CODIGOEMPRESA = :pEmpresa and "
        "CHAVELCTOFIS%1 = :pChave"_s.arg(livro);
    struct Valores {
        int tipo;
        int tabela;
        double valores[5];  // accounting value, base, tax, exempt, other
    };
    std::vector<Valores> linhas;
    const auto cursor = nDMConexao().ExecuteQuery(sql, {empresa, chave});
    bool algumaDaTabela = false;
    while (cursor->next()) {
        linhas.push_back(
            {cursor->value(0).toInt(),
             cursor->value(1).toInt(),
             {cursor->value(2).toDouble(), cursor->value(3).toDouble(), cursor->value(4).toDouble(),
              cursor->value(5).toDouble(), cursor->value(6).toDouble()}});
        algumaDaTabela = algumaDaTabela || linhas.back().tabela == tabela;
    }
    ValoresDocumento valores;
    for (const Valores& v : linhas) {
        if (algumaDaTabela && v.tabela != tabela) continue;
        const int i = v.tipo == 2 ? 1 : 0;  // 1 ICMS (and 3, both), 2 ISS
        valores.contabil += v.valores[0];
        for (int j = 0; j < 5; ++j) valores.porTipo[i][j] += v.valores[j];
    }
    achou_ = !linhas.empty();
    aplicar(valores);
    // A complement or annex line read again (the engine clears the position before posting one
    // record alone) keeps the amounts its caller gave it.
    if (chaveLida == chaveLinha_) {
        for (const auto& [nome, valor] : valoresLinha_) regra_.SetValor(nome, valor);
        achou_ = true;
    }
    return achou_;
}

void TVorbDMControleRegra::aplicar(const ValoresDocumento& valores) {
    regra_.SetValor(u"vlrContabil"_s, valores.contabil);
    const QString sufixos[2] = {u"ICMS"_s, u"ISS"_s};
    for (int i = 0; i < 2; ++i) {
        regra_.SetValor(u"vlrCont"_s + sufixos[i], valores.porTipo[i][0]);
        regra_.SetValor(u"bs"_s + sufixos[i], valores.porTipo[i][1]);
        regra_.SetValor(u"vlr"_s + sufixos[i], valores.porTipo[i][2]);
        regra_.SetValor(u"ise"_s + sufixos[i], valores.porTipo[i][3]);
        regra_.SetValor(u"out"_s + sufixos[i], valores.porTipo[i][4]);
    }
}

void TVorbDMControleRegra::CarregarLcto(int empresa, const QString& origem, qint64 chave, int tabela,
                                        const ValoresDocumento& valores) {
    zerar();
    aplicar(valores);
    chave_ = u"%1;%2;%3;%4"_s.arg(empresa).arg(origem).arg(chave).arg(tabela);
    achou_ = true;
    chaveLinha_.clear();
}

void TVorbDMControleRegra::CarregarLinha(int empresa, const QString& origem, qint64 chave, int tabela,
                                         const QList<std::pair<QString, double>>& valores) {
    ProcurarLcto(empresa, origem, chave, tabela);
    for (const auto& [nome, valor] : valores) regra_.SetValor(nome, valor);
    achou_ = true;
    chaveLinha_ = chave_;
    valoresLinha_ = valores;
}

bool TVorbDMControleRegra::ProcurarDuplicata(int empresa, const QString& origem, qint64 chaveDuplicata,
                                             int pessoaOuEstab, const QString& parcela, int seqPgto) {
    const QString chaveLida = u"%1;%2;%3;%4;%5;%6"_s.arg(empresa)
                                  .arg(origem)
                                  .arg(chaveDuplicata)
                                  .arg(pessoaOuEstab)
                                  .arg(parcela)
                                  .arg(seqPgto);
    if (chaveLida == chave_) return achou_;
    chave_ = chaveLida;
    zerar();
    const QString sql =
        origem == u"E"_s
            ? u"select VALORPAGO from DUPLICATAENTPGTO where CODIGOEMPRESA = :pEmpresa and "
              "CHAVEDUPLICATAENT = :pChave and CODIGOPESSOA = :pDono and NUMEROPARCELA = :pParcela "
              "and SEQ = :pSeq"_s
            : u"select VALORPAGO from DUPLICATASAIPGTO where CODIGOEMPRESA = :pEmpresa and "
              "CHAVEDUPLICATASAI = :pChave and CODIGOESTAB = :pDono and NUMEROPARCELA = :pParcela "
              "and SEQ = :pSeq"_s;
    const auto cursor =
        nDMConexao().ExecuteQuery(sql, {empresa, chaveDuplicata, pessoaOuEstab, parcela, seqPgto});
    achou_ = cursor->next();
    if (achou_) regra_.SetValor(u"vlrContabil"_s, cursor->value(0).toDouble());
    return achou_;
}

double TVorbDMControleRegra::ExecutarFormula(const QString& formula) const {
    return regra_.ExecutarFormulaCtb(formula);
}

TVorbDMControleRegra& Vorbdmcontroleregra_u::ControleRegra() {
    static TVorbDMControleRegra controle;
    return controle;
}
