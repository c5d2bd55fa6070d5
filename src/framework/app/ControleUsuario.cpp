#include "framework/app/ControleUsuario.h"

#include <QHash>
#include <mutex>

#include "framework/app/DireitoUsuario.h"
#include "framework/core/DateText.h"
#include "framework/core/Errors.h"
#include "framework/core/Session.h"
#include "framework/db/Esquema.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace {

struct DescricaoLimite {
    const char* direito;  // the right that frees a user from the limit; none for accounting
    const char* assunto;
};

DescricaoLimite descricao(TipoLimiteUsuario tipo) {
    switch (tipo) {
        case TipoLimiteUsuario::LctoFis:
            return {"DireitoLctoFis", "lançamentos fiscais"};
        case TipoLimiteUsuario::Duplicata:
            return {"DireitoDuplicata", "duplicatas"};
        case TipoLimiteUsuario::LctoCtr:
            return {"DireitoLctoCtr", "lançamentos de débitos"};
        case TipoLimiteUsuario::Ctb:
            return {nullptr, "lançamentos contábeis"};
    }
    return {nullptr, ""};
}

bool configuracaoEstabDeclarada() {
    static const bool declarada = [] {
        const auto definicao = EsquemaRegistrado().definicao(u"CFGESTABFIS"_s);
        if (!definicao) return false;
        for (const char* coluna :
             {"DATAINICIALLCTOUSU", "DATAFINALLCTOUSU", "DATAINICIALDUPUSU", "DATAFINALDUPUSU"})
            if (!definicao->procurarColuna(QString::fromLatin1(coluna))) return false;
        return true;
    }();
    return declarada;
}

// The fiscal and duplicata limits are set per establishment in its fiscal configuration.
std::optional<PeriodoLimiteUsuario> lerLimitePadrao(TipoLimiteUsuario tipo, int, int codigoEmpresa,
                                                    int codigoEstab) {
    if (tipo != TipoLimiteUsuario::LctoFis && tipo != TipoLimiteUsuario::Duplicata) return std::nullopt;
    if (!configuracaoEstabDeclarada()) return std::nullopt;
    const QString sql = tipo == TipoLimiteUsuario::LctoFis
                            ? u"select DATAINICIALLCTOUSU, DATAFINALLCTOUSU from CFGESTABFIS "
                              "where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab"_s
                            : u"select DATAINICIALDUPUSU, DATAFINALDUPUSU from CFGESTABFIS "
                              "where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab"_s;
    auto cursor = nDMConexao().ExecuteQuery(sql, {codigoEmpresa, codigoEstab});
    if (!cursor->next()) return std::nullopt;
    return PeriodoLimiteUsuario{cursor->value(0).toDate(), cursor->value(1).toDate()};
}

QString textoPeriodo(const QDate& inicial, const QDate& final) {
    if (inicial == final) return u"A data %1"_s.arg(Nutil::DateToStr(inicial));
    return u"O período de %1 a %2"_s.arg(Nutil::DateToStr(inicial), Nutil::DateToStr(final));
}

QString textoLimite(const PeriodoLimiteUsuario& limite) {
    if (!limite.final.isValid()) return u"a partir de %1"_s.arg(Nutil::DateToStr(limite.inicial));
    if (!limite.inicial.isValid()) return u"até %1"_s.arg(Nutil::DateToStr(limite.final));
    return u"de %1 a %2"_s.arg(Nutil::DateToStr(limite.inicial), Nutil::DateToStr(limite.final));
}

}  // namespace

struct TnDMControleUsuario::Estado {
    std::mutex mutex;
    LeitorLimitesUsuario leitor = lerLimitePadrao;
    QHash<QString, std::optional<PeriodoLimiteUsuario>> limites;  // key: kind|user|company|establishment

    std::optional<PeriodoLimiteUsuario> limite(TipoLimiteUsuario tipo, int usuario, int empresa, int estab) {
        const QString chave =
            u"%1|%2|%3|%4"_s.arg(static_cast<int>(tipo)).arg(usuario).arg(empresa).arg(estab);
        LeitorLimitesUsuario ler;
        {
            std::lock_guard lock(mutex);
            const auto found = limites.constFind(chave);
            if (found != limites.constEnd()) return *found;
            ler = leitor;
        }
        std::optional<PeriodoLimiteUsuario> lido = ler(tipo, usuario, empresa, estab);
        if (lido && !lido->inicial.isValid() && !lido->final.isValid()) lido.reset();
        std::lock_guard lock(mutex);
        limites.insert(chave, lido);
        return lido;
    }
};

TnDMControleUsuario::TnDMControleUsuario() : estado_(std::make_unique<Estado>()) {}

TnDMControleUsuario::~TnDMControleUsuario() = default;

QString TnDMControleUsuario::VerificarLimiteUsuario(TipoLimiteUsuario tipo, int codigoEmpresa,
                                                    int codigoEstab, const QDate& inicial, const QDate& final,
                                                    bool desconsiderarDireito) {
    TnDMDireitoUsuario& direitos = Ndmdireitousuario_u::nDMDireitoUsuario();
    if (!direitos.ControleLigado() || direitos.EhAdministrador()) return QString();
    const DescricaoLimite desc = descricao(tipo);
    if (desc.direito && !desconsiderarDireito && direitos.TemDireito(QString::fromLatin1(desc.direito)))
        return QString();

    const QDate de = inicial.isValid() ? inicial : final;
    const QDate ate = final.isValid() ? final : inicial;
    if (!de.isValid()) return QString();
    const auto limite = estado_->limite(tipo, Nutil::codigoUsuarioLogado(), codigoEmpresa, codigoEstab);
    if (!limite) return QString();
    const bool antes = limite->inicial.isValid() && de < limite->inicial;
    const bool depois = limite->final.isValid() && ate > limite->final;
    if (!antes && !depois) return QString();
    return u"%1 está fora do período liberado ao usuário para %2 na empresa %3, filial %4 (%5)."_s
        .arg(textoPeriodo(de, ate), QString::fromUtf8(desc.assunto))
        .arg(codigoEmpresa)
        .arg(codigoEstab)
        .arg(textoLimite(*limite));
}

QString TnDMControleUsuario::VerificarLimiteUsuarioLctoFis(int codigoEmpresa, int codigoEstab,
                                                           const QDate& inicial, const QDate& final,
                                                           bool desconsiderarDireito) {
    return VerificarLimiteUsuario(TipoLimiteUsuario::LctoFis, codigoEmpresa, codigoEstab, inicial, final,
                                  desconsiderarDireito);
}

void TnDMControleUsuario::ChecarLimiteUsuarioLctoFis(int codigoEmpresa, int codigoEstab, const QDate& inicial,
                                                     const QDate& final, bool desconsiderarDireito) {
    const QString motivo =
        VerificarLimiteUsuarioLctoFis(codigoEmpresa, codigoEstab, inicial, final, desconsiderarDireito);
    if (!motivo.isEmpty()) throw EnError(motivo);
}

QString TnDMControleUsuario::VerificarLimiteUsuarioDuplicata(int codigoEmpresa, int codigoEstab,
                                                             const QDate& inicial, const QDate& final,
                                                             bool desconsiderarDireito) {
    return VerificarLimiteUsuario(TipoLimiteUsuario::Duplicata, codigoEmpresa, codigoEstab, inicial, final,
                                  desconsiderarDireito);
}

void TnDMControleUsuario::ChecarLimiteUsuarioDuplicata(int codigoEmpresa, int codigoEstab,
                                                       const QDate& inicial, const QDate& final,
                                                       bool desconsiderarDireito) {
    const QString motivo =
        VerificarLimiteUsuarioDuplicata(codigoEmpresa, codigoEstab, inicial, final, desconsiderarDireito);
    if (!motivo.isEmpty()) throw EnError(motivo);
}

QString TnDMControleUsuario::VerificarLimiteUsuarioLctoCtr(int codigoEmpresa, int codigoEstab,
                                                           const QDate& inicial, const QDate& final,
                                                           bool desconsiderarDireito) {
    return VerificarLimiteUsuario(TipoLimiteUsuario::LctoCtr, codigoEmpresa, codigoEstab, inicial, final,
                                  desconsiderarDireito);
}

QString TnDMControleUsuario::VerificarLimiteUsuarioCtb(int codigoEmpresa, int codigoEstab,
                                                       const QDate& inicial, const QDate& final,
                                                       bool desconsiderarDireito) {
    return VerificarLimiteUsuario(TipoLimiteUsuario::Ctb, codigoEmpresa, codigoEstab, inicial, final,
                                  desconsiderarDireito);
}

namespace {

struct LinhaLimite {
    int empresa;
    int estab;
    QDate data;
};

LinhaLimite lerLinha(const LeitorCampos& campos, const QString& campoData, int codigoEstab) {
    return {campos(u"CODIGOEMPRESA"_s).toInt(),
            codigoEstab > 0 ? codigoEstab : campos(u"CODIGOESTAB"_s).toInt(), campos(campoData).toDate()};
}

}  // namespace

QString TnDMControleUsuario::ValidarAcaoUsuarioFis(const LeitorCampos& campos, bool levantarExcecao,
                                                   const QString& campoData, int codigoEstab) {
    const LinhaLimite linha = lerLinha(campos, campoData, codigoEstab);
    if (!linha.data.isValid()) return QString();
    const QString motivo = VerificarLimiteUsuarioLctoFis(linha.empresa, linha.estab, linha.data, linha.data);
    if (levantarExcecao && !motivo.isEmpty()) throw EnError(motivo);
    return motivo;
}

QString TnDMControleUsuario::ValidarAcaoUsuarioContabil(const LeitorCampos& campos, const QString& campoData,
                                                        int codigoEstab) {
    const LinhaLimite linha = lerLinha(campos, campoData, codigoEstab);
    if (!linha.data.isValid()) return QString();
    return VerificarLimiteUsuarioCtb(linha.empresa, linha.estab, linha.data, linha.data);
}

void TnDMControleUsuario::LimparDatas() {
    std::lock_guard lock(estado_->mutex);
    estado_->limites.clear();
}

void TnDMControleUsuario::SetLeitorLimites(LeitorLimitesUsuario leitor) {
    std::lock_guard lock(estado_->mutex);
    estado_->leitor = leitor ? std::move(leitor) : LeitorLimitesUsuario(lerLimitePadrao);
    estado_->limites.clear();
}

namespace Ndmcontroleusuario_u {

TnDMControleUsuario& ControleUsuario() {
    static TnDMControleUsuario instance;
    return instance;
}

}  // namespace Ndmcontroleusuario_u
