#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "framework/fiscal/OpcaoVigente.h"

// The common part of the option readers (ControleICMSSC, ControleCIAP ...): a shared object that
// the caller positions on a company, an establishment and a date, then asks about the option in
// force there. The row is read at the first question after a positioning and kept for the
// questions that follow; every setter, LimparChave and AvisarOpcaoAlterada make the next
// question read again. Main thread only; calls of different callers must not interleave.
class LeitorOpcao {
  public:
    LeitorOpcao(vorb::fiscal::TabelaOpcao tabela, QStringList colunas);
    virtual ~LeitorOpcao();
    LeitorOpcao(const LeitorOpcao&) = delete;
    LeitorOpcao& operator=(const LeitorOpcao&) = delete;

    void SetCodigoEmpresa(int codigoEmpresa);
    void SetCodigoEstab(int codigoEstab);
    // The three dates keep their own value; the one set last is the date the reader answers for.
    void SetDataOpcao(const QDate& data);
    void SetDataInicial(const QDate& data);
    void SetDataFinal(const QDate& data);
    // Positions on company, establishment and date at once.
    void Posicionar(int codigoEmpresa, int codigoEstab, const QDate& data);

    int GetCodigoEmpresa() const { return posicao_.empresa; }
    int GetCodigoEstab() const { return posicao_.estab; }
    QDate GetDataOpcao() const { return posicao_.data; }
    QDate GetDataInicial() const { return dataInicial_; }
    QDate GetDataFinal() const { return dataFinal_; }

    // Forgets the row read, so that the next question reads the table again.
    void LimparChave();
    void LimparChaveOld() { LimparChave(); }

    // Whether an option row with its flag on is in force at the position.
    bool EhOptante();
    // The date of the row in force; null when none.
    QDate GetDataOpcaoVigente();

    const vorb::fiscal::TabelaOpcao& tabela() const { return tabela_; }
    // The columns read from the row in force.
    const QStringList& colunas() const { return colunas_; }

  protected:
    // The row in force at the position (read when needed); empty when none.
    const std::optional<vorb::fiscal::LinhaOpcao>& linha();
    // Values of the row in force; empty, 0, false or null when there is none.
    QString texto(const QString& coluna);
    int inteiro(const QString& coluna);
    bool flag(const QString& coluna);
    Bcd decimal(const QString& coluna);
    QDate data(const QString& coluna);

    // How the row of a position is found; a reader overrides it when the position needs a rule of
    // its own (falling back to the company's establishment, for example).
    virtual std::optional<vorb::fiscal::LinhaOpcao> lerLinha(const vorb::fiscal::PosicaoOpcao& posicao);

  private:
    vorb::fiscal::TabelaOpcao tabela_;
    QStringList colunas_;
    vorb::fiscal::PosicaoOpcao posicao_;
    QDate dataInicial_;
    QDate dataFinal_;
    bool lida_ = false;
    quint64 geracao_ = 0;
    std::optional<vorb::fiscal::LinhaOpcao> linha_;
};

// The one instance of a reader that the program shares (ControleICMSSC() ...), created at the
// first use; destruir frees it, and the next use creates a fresh one.
template <class Leitor>
class LeitorCompartilhado {
  public:
    static Leitor& instancia() {
        auto& leitor = ponteiro();
        if (!leitor) leitor = std::make_unique<Leitor>();
        return *leitor;
    }
    static void destruir() { ponteiro().reset(); }

  private:
    static std::unique_ptr<Leitor>& ponteiro() {
        static std::unique_ptr<Leitor> leitor;
        return leitor;
    }
};
