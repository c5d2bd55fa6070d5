#include "framework/runner/Nutilprojeto.h"

#include <atomic>
#include <memory>

#include "framework/app/Acoes.h"
#include "framework/app/Biblioteca.h"
#include "framework/app/RegistroClasses.h"
#include "framework/app/TnAction.h"
#include "framework/app/Usuario.h"
#include "framework/core/DateText.h"
#include "framework/core/Errors.h"
#include "framework/core/Log.h"
#include "framework/core/Sinais.h"
#include "framework/data/Selecao.h"
#include "framework/db/ConexaoConfig.h"
#include "framework/db/Conversao.h"
#include "framework/db/ErroBanco.h"
#include "framework/db/Nutilsequence.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace {

// The main form asked by every selection; a form leaves it when it goes.
std::atomic<TnFrmMenuBase*> formSelecao{nullptr};

}  // namespace

TnFrmMenuBase::TnFrmMenuBase() = default;

TnFrmMenuBase::~TnFrmMenuBase() {
    TnFrmMenuBase* esperado = this;
    formSelecao.compare_exchange_strong(esperado, nullptr);
}

bool TnFrmMenuBase::PodeAbrirPacote(const QString&) {
    return true;
}

void TnFrmMenuBase::FormCreate() {
    formSelecao.store(this);
}
void TnFrmMenuBase::CriarBtnToolBar() {}
void TnFrmMenuBase::ConfigurarVisualMenu() {}
void TnFrmMenuBase::FormShow() {}
void TnFrmMenuBase::FormActivate() {}
void TnFrmMenuBase::FormDestroy() {}

void TnFrmMenuBase::actShowForm(TnAction& sender) {
    const QString nome = sender.Name();
    if (nome.startsWith(u"act"_s, Qt::CaseInsensitive)) AbrirClasse(nome.mid(3), sender);
}

TnPerModulos TnFrmMenuBase::ModulosPrograma() const {
    return TnPerModulos{TnPerModulos::ModuloVorb};
}

bool TnFrmMenuBase::VerificarConfigEstab(int, int) {
    return true;
}

QString TnFrmMenuBase::MensagemEstabRecusado(int empresa, int estab) const {
    return u"O estabelecimento %1 da empresa %2 não pode ser selecionado neste programa."_s.arg(estab).arg(
        empresa);
}

TnActionList& TnFrmMenuBase::ActionList() const {
    return Nutilform::ActionListSistema();
}

void TnFrmMenuBase::AbrirClasse(const QString& classe, TnAction&) {
    Nutil::Logar(u"TnFrmMenuBase"_s, u"Abrir %1: sem tela nesta execução"_s.arg(classe));
}

VORB_REGISTRAR_CLASSE(TnFrmMenuBase)

namespace Nutilprojeto {

namespace {

std::atomic<InteracaoProjeto*> interacaoInstalada{nullptr};
std::atomic<int> codigoSaida{0};

VerificadorSelecao& verificador() {
    static VerificadorSelecao instalado;
    return instalado;
}

// Creates the administrator on the first start; false when the person gave up.
bool criarAdministradorSeNecessario(InteracaoProjeto& interacao) {
    TnDMUsuario& usuarios = nDMUsuario();
    if (usuarios.ExisteUsuario()) return true;
    try {
        usuarios.CriarAdministradorInicial(
            [&](const QString& nome) { return interacao.pedirSenhaAdministrador(nome); });
    } catch (const EnOperacaoCancelada&) {
        return false;
    } catch (const Nutilexception::EnErroBanco& erro) {
        // Another workstation's first start created the administrator at the same moment: log in.
        if (erro.tipo() != Nutilexception::ErroChaveDuplicada || !usuarios.ExisteUsuario()) throw;
    }
    return true;
}

bool logar(InteracaoProjeto& interacao, const QString& classeLogin) {
    if (!criarAdministradorSeNecessario(interacao)) return false;
    QString recusa;
    for (int tentativa = 0; tentativa < TentativasInteracao; ++tentativa) {
        const std::optional<CredenciaisLogin> credenciais = interacao.pedirLogin(classeLogin, recusa);
        if (!credenciais || vorb::os_signals::SinalRecebido() != 0) return false;
        try {
            nDMUsuario().Logar(credenciais->usuario, credenciais->senha);
            return true;
        } catch (const EnError& erro) {
            recusa = erro.message();
        }
    }
    interacao.mostrarErro(recusa);
    return false;
}

// The selection taken; nothing when the person gave up. `problema`: why the selection must be
// made again (empty at the first ask).
std::optional<SelecaoProjeto> selecionar(InteracaoProjeto& interacao, QString problema = QString()) {
    for (int tentativa = 0; tentativa < TentativasInteracao; ++tentativa) {
        const std::optional<SelecaoProjeto> selecao = interacao.escolherSelecao(problema);
        if (!selecao || vorb::os_signals::SinalRecebido() != 0) return std::nullopt;
        try {
            AplicarSelecao(*selecao);
            return selecao;
        } catch (const EnError& erro) {
            problema = erro.message();
        }
    }
    interacao.mostrarErro(problema);
    return std::nullopt;
}

}  // namespace

void InteracaoProjeto::mostrarFormPrincipal(TnFrmMenuBase& formPrincipal) {
    formPrincipal.FormShow();
    formPrincipal.FormActivate();
}

InteracaoProjeto* interacaoProjeto() {
    return interacaoInstalada.load();
}

void SetInteracaoProjeto(InteracaoProjeto* interacao) {
    interacaoInstalada.store(interacao);
}

int CodigoSaida() {
    return codigoSaida.load();
}

void SetCodigoSaida(int codigo) {
    codigoSaida.store(codigo);
}

void SetVerificadorSelecao(VerificadorSelecao novo) {
    verificador() = std::move(novo);
}

VerificadorSelecao PegarVerificadorSelecao() {
    return verificador();
}

TnFrmMenuBase* FormVerificadorSelecao() {
    return formSelecao.load();
}

void AplicarSelecao(const SelecaoProjeto& selecao) {
    if (selecao.empresa <= 0) throw EnParam(u"CodigoEmpresa"_s, u"Selecione a empresa."_s);
    if (selecao.estab <= 0) throw EnParam(u"CodigoEstab"_s, u"Selecione o estabelecimento."_s);
    if (!selecao.inicio.isValid())
        throw EnParam(u"DataLctoFis_MAIORIGUAL"_s, u"Informe a data inicial do período."_s);
    if (!selecao.fim.isValid())
        throw EnParam(u"DataLctoFis_MENORIGUAL"_s, u"Informe a data final do período."_s);
    if (selecao.fim < selecao.inicio)
        throw EnParam(u"DataLctoFis_MENORIGUAL"_s,
                      u"A data final do período (%1) é anterior à data inicial (%2)."_s.arg(
                          Nutil::DateToStr(selecao.fim), Nutil::DateToStr(selecao.inicio)));
    if (const VerificadorSelecao& verificar = verificador()) {
        const QString problema = verificar(selecao);
        if (!problema.isEmpty()) throw EnError(problema);
    }
    if (TnFrmMenuBase* form = formSelecao.load();
        form && !form->VerificarConfigEstab(selecao.empresa, selecao.estab))
        throw EnParam(u"CodigoEstab"_s, form->MensagemEstabRecusado(selecao.empresa, selecao.estab));
    TnDMSelecao& dmSelecao = nDMSelecao();
    dmSelecao.DefinirEmpresa(selecao.empresa);
    dmSelecao.DefinirEstab(selecao.estab);
    dmSelecao.DefinirPeriodo(selecao.inicio, selecao.fim);
}

int ExecutarProjeto(const QString& titulo, const QString& classeSplash, const QString& classeMenu,
                    TnFrmMenuBase*& formPrincipal, const QString& classeLogin) {
    InteracaoProjeto* interacao = interacaoProjeto();
    if (!interacao) {
        Nutil::LogarSumario(u"O programa foi iniciado sem tela de login nem respostas para ela."_s);
        return 1;
    }
    SetCodigoSaida(0);
    TnDMConexao& conexao = nDMConexao();
    bool conectouAqui = false;
    bool logado = false;
    std::unique_ptr<TnFrmMenuBase> form;
    int codigo = 1;

    try {
        interacao->mostrarSplash(classeSplash, titulo);
        if (!conexao.Conectado()) {
            conectouAqui = true;
            AbrirBanco(ConexaoConfig::lerDasConfiguracoes());
        } else {
            ConverterBanco();
        }
        logado = logar(*interacao, classeLogin);
        std::optional<SelecaoProjeto> selecionada;
        if (logado) selecionada = selecionar(*interacao);
        if (selecionada) {
            form = Nutilform::CriarClasse<TnFrmMenuBase>(classeMenu);
            if (!form)
                throw EnError(
                    u"O formulário principal %1 não está registrado neste programa."_s.arg(classeMenu));
            formPrincipal = form.get();
            form->SetTitulo(titulo);
            form->FormCreate();
            // The selection of the start came before the form could judge it: a refusal asks again.
            if (!form->VerificarConfigEstab(selecionada->empresa, selecionada->estab)) {
                nDMSelecao().DesfazerSelecao();
                selecionada = selecionar(
                    *interacao, form->MensagemEstabRecusado(selecionada->empresa, selecionada->estab));
            }
        }
        if (form && selecionada) {
            TnFrmMenuBase* const principal = form.get();
            vorb::libraries::AbrirBibliotecas(
                [principal](const QString& nome) { return principal->PodeAbrirPacote(nome); });
            Nutilform::GerarPrincActions(
                Nutilform::ActionListSistema(), [principal](TnAction& acao) { principal->actShowForm(acao); },
                principal->ModulosPrograma());
            form->CriarBtnToolBar();
            form->ConfigurarVisualMenu();
            interacao->fecharSplash();
            interacao->mostrarFormPrincipal(*form);
            codigo = interacao->executar(*form);
            form->FormDestroy();
        }
    } catch (const EnError& erro) {
        Nutil::LogarSumario(erro.message());
        interacao->mostrarErro(Nutilexception::MensagemParaUsuario(erro));
        codigo = 1;
    } catch (const std::exception& erro) {
        Nutil::LogarSumario(QString::fromUtf8(erro.what()));
        interacao->mostrarErro(QString::fromUtf8(erro.what()));
        codigo = 1;
    }

    interacao->fecharSplash();
    // The actions call the form: they go first; the form may hold modules of the libraries.
    Nutilform::ActionListSistema().Clear();
    formPrincipal = nullptr;
    form.reset();
    vorb::libraries::FecharBibliotecas();
    if (logado) nDMUsuario().Deslogar();
    nDMSelecao().DesfazerSelecao();
    if (conectouAqui) {
        Nutilsequence::FecharConexao();
        conexao.Desconectar();
    }
    return CodigoSaida() != 0 ? CodigoSaida() : codigo;
}

}  // namespace Nutilprojeto
