#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <vector>

// One line of an accounting table (TABELACTBFISLCTOCTB).
struct LinhaTabelaCtb {
    int CodigoTabCtbFis = 0;
    int Seq = 0;
    int CodigoEstab = 0;     // 0: the establishment of the run
    int OrigemContaCtb = 0;  // 0 the line's account, 1 the client's, 2 the supplier's
    int NaturLctoCtb = 1;    // 1 debit, -1 credit
    qint64 ContaCtb = 0;
    QVariant CodigoHistCtb;  // null: none
    QString ComplHistCtb;
    QString ComplHistCtbInformar;
    QString RegraValorLctoCtb;
    QString ModoInformarGerencial;  // "0" typed, "1" nothing, "2" typed for managerial entries
    QString ExigeRateio;
};

// An accounting table of fiscal records: its form (1 analytic, 2 total of the day, 3 total of the
// month) and its lines in order. Tables are read once and kept until Limpar.
struct TabelaCtb {
    int Forma = 0;
    std::vector<LinhaTabelaCtb> Linhas;
};

class TVorbDMControleContabil {
  public:
    // False when the table does not exist or has no lines.
    bool CarregarTabelaCtb(int empresa, int tabela);
    const TabelaCtb& Tabela() const { return *atual_; }
    bool TemCampoInformar(int empresa, int tabela);
    bool EhTabelaAnalitica(int empresa, int tabela);
    // A line names an establishment of its own: the table distributes among establishments.
    static bool ChecarTabelaCtbEstabDist(int empresa, int tabela);
    void Limpar();

  private:
    const TabelaCtb* ler(int empresa, int tabela);

    QHash<QString, TabelaCtb> tabelas_;
    const TabelaCtb* atual_ = nullptr;
};

namespace Vorbdmcontrolecontabil_u {
TVorbDMControleContabil& ControleContabil();
}
