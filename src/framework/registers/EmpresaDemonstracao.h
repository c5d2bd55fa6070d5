#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

// The demonstration company: a database to try the program on, seeded with one company, two
// establishments in different states, the municipalities they and the persons use, persons,
// products and users. Seeding again adds only what is missing, so it never duplicates a row.
namespace vorb::demo_company {

inline constexpr int CodigoEmpresa = 1;
// The establishments of the demonstration company.
inline constexpr int CodigosEstab[] = {1, 2};
// The user the demonstration adds beside the administrator.
inline const QString NomeUsuarioDemonstracao = QStringLiteral("demo");

struct ResultadoDemonstracao {
    int linhasInseridas = 0;      // rows written by this run (0: everything was there)
    QStringList usuariosCriados;  // users created by this run, with the password given
};

// A subsystem's own seeding of the demonstration (its configuration rows, say): runs after the
// registers are seeded, inside the same transaction, and answers the rows it wrote. It must add
// only what is missing. Steps run in the order of their names; a subsystem registers its step at
// static initialisation with a RegistroPassoDemonstracao, so the framework never names its tables.
using PassoDemonstracao = std::function<int()>;
void RegistrarPassoDemonstracao(const QString& nome, PassoDemonstracao passo);
void DesregistrarPassoDemonstracao(const QString& nome);
QStringList PassosDemonstracao();

class RegistroPassoDemonstracao {
  public:
    RegistroPassoDemonstracao(const QString& nome, PassoDemonstracao passo) : nome_(nome) {
        RegistrarPassoDemonstracao(nome, std::move(passo));
    }
    ~RegistroPassoDemonstracao() { DesregistrarPassoDemonstracao(nome_); }
    RegistroPassoDemonstracao(const RegistroPassoDemonstracao&) = delete;
    RegistroPassoDemonstracao& operator=(const RegistroPassoDemonstracao&) = delete;

  private:
    QString nome_;
};

// Inserts a row into `tabela` unless a row with the same values in its first `chaves` columns
// exists; answers whether it wrote. For the steps: names are the program's own, values go as
// parameters.
bool InserirSeFaltar(const QString& tabela, int chaves, const QStringList& colunas,
                     const QVariantList& valores);

// Whether a run would create a user (and so needs a password).
bool FaltamUsuarios();

// Seeds the open, converted database in one transaction. The administrator is created only on
// a database without users (it would otherwise never be created: the first start asks for it
// only then). The password is used only for users created now, never stored in the clear.
// Raises EnError, writing nothing, when company 1 exists as another company or the password is
// needed and too short.
ResultadoDemonstracao CriarEmpresaDemonstracao(const QString& senhaUsuarios);

// A password for the demonstration users: 16 letters and digits from the system's random source.
QString GerarSenhaDemonstracao();

// The command: seeds with the password given, or with a generated one printed once when a user is
// created; prints what was done. Answers the exit code (0).
int ExecutarComandoDemonstracao(const QString& senhaInformada);

}  // namespace vorb::demo_company
