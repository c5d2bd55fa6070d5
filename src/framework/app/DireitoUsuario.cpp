#include "framework/app/DireitoUsuario.h"

#include <QHash>
#include <QSet>
#include <mutex>

#include "framework/app/Acoes.h"
#include "framework/app/TnAction.h"
#include "framework/core/Errors.h"
#include "framework/core/Session.h"
#include "framework/core/TnConfig.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace {

QString chave(const QString& nomeDireito) {
    return nomeDireito.trimmed().toUpper();
}

// Suffixes of the variants that use their desktop class's action as rights key.
const QStringList SufixosVariante = {u"Cloud"_s, u"Temp"_s};

}  // namespace

const QString TnDMDireitoUsuario::SwitchControle = u"ControlarDireitosUsuario"_s;

struct TnDMDireitoUsuario::Estado {
    std::mutex mutex;
    bool suspenso = false;
    bool carregado = false;
    int usuario = 0;  // whose rights are loaded
    bool administrador = false;
    QHash<QString, QChar> direitos;  // key: name upper case

    // Loads the logged user's rights when they are not loaded yet or another user logged in.
    void carregar() {
        const int logado = Nutil::codigoUsuarioLogado();
        if (carregado && usuario == logado) return;
        direitos.clear();
        administrador = false;
        if (logado != 0) {
            auto cursor = nDMConexao().ExecuteQuery(
                u"select ADMINISTRADOR, ATIVO from USUARIO where CODIGOUSUARIO = :pCodigo"_s, {logado});
            if (cursor->next())
                administrador =
                    cursor->value(0).toString() == u"1"_s && cursor->value(1).toString() == u"1"_s;
            cursor = nDMConexao().ExecuteQuery(
                u"select NOMEDIREITO, DIREITO from DIREITOUSUARIO where CODIGOUSUARIO = :pCodigo"_s,
                {logado});
            while (cursor->next()) {
                const QString valor = cursor->value(1).toString();
                direitos.insert(chave(cursor->value(0).toString()), valor.isEmpty() ? Negado : valor.at(0));
            }
        }
        usuario = logado;
        carregado = true;
    }
};

TnDMDireitoUsuario::TnDMDireitoUsuario() : estado_(std::make_unique<Estado>()) {}

TnDMDireitoUsuario::~TnDMDireitoUsuario() = default;

bool TnDMDireitoUsuario::ControleLigado() const {
    {
        std::lock_guard lock(estado_->mutex);
        if (estado_->suspenso) return false;
    }
    return TnConfig::switchValue(SwitchControle);
}

void TnDMDireitoUsuario::SetControleSuspenso(bool suspenso) {
    std::lock_guard lock(estado_->mutex);
    estado_->suspenso = suspenso;
}

QChar TnDMDireitoUsuario::PegarDireito(const QString& nomeDireito) {
    if (!ControleLigado()) return Concedido;
    std::lock_guard lock(estado_->mutex);
    estado_->carregar();
    if (estado_->usuario == 0) return Negado;
    if (estado_->administrador) return Concedido;
    return estado_->direitos.value(chave(nomeDireito), Negado);
}

bool TnDMDireitoUsuario::EhAdministrador() {
    std::lock_guard lock(estado_->mutex);
    estado_->carregar();
    return estado_->administrador;
}

void TnDMDireitoUsuario::GravarDireito(int codigoUsuario, const QString& nomeDireito, QChar valor) {
    const QString nome = chave(nomeDireito);
    if (nome.isEmpty()) throw EnError(u"Informe o nome do direito."_s);
    TnDMConexao& conexao = nDMConexao();
    conexao.StartTransaction(1);
    try {
        conexao.ExecuteCommand(
            u"delete from DIREITOUSUARIO where CODIGOUSUARIO = :pCodigo and NOMEDIREITO = :pNome"_s,
            {codigoUsuario, nome});
        if (valor != Negado)
            conexao.ExecuteCommand(
                u"insert into DIREITOUSUARIO (CODIGOUSUARIO, NOMEDIREITO, DIREITO) "
                "values (:pCodigo, :pNome, :pDireito)"_s,
                {codigoUsuario, nome, QString(valor)});
        conexao.Commit(1);
    } catch (...) {
        conexao.RollBack(1);
        throw;
    }
    Recarregar();
}

void TnDMDireitoUsuario::Recarregar() {
    std::lock_guard lock(estado_->mutex);
    estado_->carregado = false;
}

bool TnDMDireitoUsuario::PodeCriar(const QString& nomeClasse, const TnAction* acao) {
    if (!ControleLigado()) return true;
    if (!acao) {
        const TnActionList& lista = Nutilform::ActionListSistema();
        acao = lista.FindAction(u"act"_s + nomeClasse.trimmed());
        for (const QString& sufixo : SufixosVariante) {
            if (acao) break;
            if (nomeClasse.trimmed().endsWith(sufixo, Qt::CaseInsensitive))
                acao = lista.FindAction(u"act"_s + nomeClasse.trimmed().chopped(sufixo.size()));
        }
    }
    if (!acao || !acao->ControlaDireito()) return true;
    return TemDireito(acao->ActionList().NomeDireito(*acao));
}

QList<const TnAction*> TnDMDireitoUsuario::DireitosDisponiveis(const TnActionList& lista) {
    QList<const TnAction*> result;
    QSet<QString> nomes;  // an action built for several modules is one right
    for (int i = 0; i < lista.Count(); ++i) {
        const TnAction& acao = lista.Action(i);
        if (!acao.ControlaDireito() || acao.Name().isEmpty() ||
            lista.NomeDireito(acao).compare(acao.Name(), Qt::CaseInsensitive) != 0)
            continue;
        if (nomes.contains(chave(acao.Name()))) continue;
        nomes.insert(chave(acao.Name()));
        result.append(&acao);
    }
    return result;
}

namespace Ndmdireitousuario_u {

TnDMDireitoUsuario& nDMDireitoUsuario() {
    static TnDMDireitoUsuario instance;
    return instance;
}

}  // namespace Ndmdireitousuario_u
