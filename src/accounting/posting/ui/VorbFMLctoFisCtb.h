#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class TnDMLctoCtb;
class TnGradeDataSet;

// The postings screen, "Contabilização - Lançamentos Contábeis": the rows of one fiscal record
// under its header (person, document, establishment, date, natures), where the user types what
// the accounting table leaves open (accounts, history, value) and confirms or cancels the
// posting. The engine shows it through its postings-screen hook while the desktop program's
// dialogs are installed.
class TVorbFMLctoFisCtb : public QDialog {
  public:
    TVorbFMLctoFisCtb(TnDMLctoCtb& linhas, bool gerados, QWidget* pai = nullptr);
    ~TVorbFMLctoFisCtb() override;

    TnGradeDataSet& Grade() const { return *grade_; }
    // Caption and person label by the origin letter of the current row's origin key.
    void ConfigurarFormOrigem();
    // The totals of the debits and credits, as shown under the rows.
    QString TextoTotais() const;

    void accept() override;
    void done(int resultado) override;

    // The engine's postings-screen hook: answers false when the user cancels. Outside the
    // desktop program's dialogs (tests, web, jobs) the rows go on as built.
    static bool Exibir(TnDMLctoCtb& linhas, bool gerados);

  private:
    void preencherCabecalho();
    void atualizarTotais();
    // Checks a typed account against the accounts its table line allows; restores the value
    // the field held when refused.
    void validarConta(int coluna, const QVariant& anterior);

    TnDMLctoCtb& linhas_;
    TnGradeDataSet* grade_ = nullptr;
    QLabel* rotuloPessoa_ = nullptr;
    QLabel* pessoa_ = nullptr;
    QLabel* documento_ = nullptr;
    QLabel* filial_ = nullptr;
    QLabel* data_ = nullptr;
    QPlainTextEdit* natureza_ = nullptr;
    QLabel* totais_ = nullptr;
};
