#pragma once

#include <QDateTime>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The users of the suite (table USUARIO) and the login.
//
// Passwords are kept only as argon2id hashes with a salt of their own (libsodium's
// crypto_pwhash_str), so equal passwords of two users give different texts. There is no
// built-in password: the first start creates the administrator with the password that the
// caller asks the person for.
//
// A refused login says the same whether the user does not exist, is inactive or typed a wrong
// password, and costs the same time. Each consecutive refusal of one login name makes the next
// refusal of that name wait longer (1 s, 2 s, 4 s ... up to 30 s); a successful login, or
// 15 minutes without a refusal, starts the count again. The count of a user is kept in the
// database (USUARIO.FALHASLOGIN), so every program and workstation shares it: refusals in
// parallel each earn the next wait, and a login of that user waits, before its password is
// checked, what is left of the wait of the last refusal. Unknown names are counted in memory.
//
// A password has at least TamanhoMinimoSenha characters besides spaces and is not the user's name.
struct TnUsuario {
    int codigo = 0;
    QString nome;
    bool administrador = false;
    bool ativo = true;
};

class TnDMUsuario {
  public:
    // The login that the first start gives the administrator.
    static const QString NomeAdministrador;
    // The refusal of a login, the same for every reason.
    static const QString MensagemLoginRecusado;
    static constexpr int TamanhoMinimoSenha = 8;

    // Answers the password for the user being created, or nothing when the person gave up.
    using PedirSenha = std::function<std::optional<QString>(const QString& nomeUsuario)>;
    // Waits that long; replaced in tests so that they do not sleep.
    using Esperar = std::function<void(std::chrono::milliseconds espera)>;
    // The current time; replaced in tests together with Esperar.
    using Relogio = std::function<QDateTime()>;

    TnDMUsuario();
    ~TnDMUsuario();
    TnDMUsuario(const TnDMUsuario&) = delete;
    TnDMUsuario& operator=(const TnDMUsuario&) = delete;

    // On a database without users, creates the administrator NomeAdministrador with the password
    // that pedirSenha answers and answers true; with users present does nothing and answers
    // false. A person who gives up raises EnOperacaoCancelada; a password too short, EnError.
    bool CriarAdministradorInicial(const PedirSenha& pedirSenha);

    // A new active user; answers its code. Raises EnError for an empty or long name, a name
    // taken (ignoring case) or a password too short.
    int CriarUsuario(const QString& nome, const QString& senha, bool administrador = false);
    void AlterarSenha(int codigo, const QString& novaSenha);
    void SetAtivo(int codigo, bool ativo);
    std::optional<TnUsuario> PegarUsuario(int codigo) const;
    std::optional<TnUsuario> PegarUsuario(const QString& nome) const;  // ignoring case
    bool ExisteUsuario() const;

    // Checks name and password. Accepted: the user becomes the logged user of the session
    // (Nutil::setUsuarioLogado) and is answered. Refused: waits the delay of that name, then
    // raises EnError(MensagemLoginRecusado).
    TnUsuario Logar(const QString& nome, const QString& senha);
    void Deslogar();

    void SetEsperar(Esperar esperar);
    void SetRelogio(Relogio relogio);
    // The wait after the given number of consecutive refusals of one name.
    static std::chrono::milliseconds EsperaAposFalhas(int falhas);

    // The stored form of a password, and its check.
    static QString GerarHashSenha(const QString& senha);
    static bool ConferirSenha(const QString& hash, const QString& senha);

  private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

// The users service of the process.
TnDMUsuario& nDMUsuario();
