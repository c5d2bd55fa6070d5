#pragma once

#include <QDate>
#include <QDialog>
#include <memory>
#include <optional>

#include "framework/runner/Nutilprojeto.h"

class CadastroEmpresas;
class QComboBox;
class QDateEdit;
class QLabel;
class TnDMConexao;
class TnDMSelecao;

// The choice of company, establishment and period that restricts what the user works on.
// Companies and establishments are offered from the registers when the database has them, and
// can always be typed by code. The proposal is the current selection, else the one the logged
// user chose last.
//
// At start the project runner takes the choice (Escolha) and applies it. From the main window
// the dialog applies it itself (Aplicar): the selection's rules (Nutilprojeto::AplicarSelecao)
// write the parameters and the external variables, the open modules that depend on what changed
// re-read, and the choice is remembered for the user.
class TnFrmSelecao : public QDialog {
  public:
    enum class Modo { Aplicar, Escolher };

    TnFrmSelecao(TnDMSelecao& selecao, TnDMConexao& conexao, Modo modo = Modo::Aplicar,
                 QWidget* parent = nullptr);
    ~TnFrmSelecao() override;

    QComboBox& Empresa() const { return *empresa_; }
    QComboBox& Estab() const { return *estab_; }
    QDateEdit& Competencia() const { return *competencia_; }
    QDateEdit& DataInicial() const { return *dataInicial_; }
    QDateEdit& DataFinal() const { return *dataFinal_; }

    // The code at the start of a typed or chosen text ("12", "0012 - ALFA"); 0 when none.
    static int codigoDoTexto(const QString& texto);

    // What was chosen; nothing, with the user told why and the field focused, when a company
    // or establishment is not in the registers.
    std::optional<Nutilprojeto::SelecaoProjeto> Escolha();
    // What was wrong with the previous choice, shown in the dialog; empty hides it.
    void SetProblema(const QString& problema);

    // The OK button: the choice, applied in Aplicar mode; false, with the user told why, when it
    // cannot be taken.
    bool confirmar();

  private:
    void carregarEstabs();
    void proporSelecao();
    void competenciaAlterada(const QDate& mes);
    bool recusar(const QString& mensagem, QWidget& campo);

    TnDMSelecao& selecao_;
    Modo modo_;
    std::unique_ptr<CadastroEmpresas> cadastro_;
    QLabel* problema_;
    QComboBox* empresa_;
    QComboBox* estab_;
    QDateEdit* competencia_;
    QDateEdit* dataInicial_;
    QDateEdit* dataFinal_;
};

// The remembered selection of the logged user; an invalid company code (0) when none.
struct SelecaoLembrada {
    int empresa = 0;
    int estab = 0;
    QDate inicio;
    QDate fim;

    static SelecaoLembrada ler();
    // The selection in force.
    static SelecaoLembrada daSelecao(const TnDMSelecao& selecao);
    void gravar() const;
};
