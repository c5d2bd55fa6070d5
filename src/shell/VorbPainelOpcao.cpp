#include "shell/VorbPainelOpcao.h"

#include <QHash>
#include <QVariant>

#include "framework/core/RunMode.h"
#include "framework/data/VariaveisExternas.h"
#include "framework/db/Esquema.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleICMSMG.h"
#include "framework/fiscal/ControleICMSSC.h"
#include "framework/fiscal/ControleOpcaoECF.h"
#include "framework/fiscal/FuncoesOpcao.h"
#include "framework/fiscal/OpcaoVigente.h"

using namespace Qt::StringLiterals;

namespace vorb::option_panel {

namespace {

using vorb::fiscal::LinhaOpcao;
using vorb::fiscal::TabelaOpcao;

const QDate InicioSimplesNacional(2007, 7, 1);

// The states with a block of their own, in the order the checks run.
const QStringList EstadosComBloco = {u"SC"_s, u"RS"_s, u"PR"_s, u"AL"_s, u"PA"_s, u"AP"_s, u"PE"_s,
                                     u"SP"_s, u"RN"_s, u"CE"_s, u"PB"_s, u"MG"_s, u"MA"_s, u"RO"_s,
                                     u"MT"_s, u"BA"_s, u"RJ"_s, u"GO"_s, u"DF"_s, u"ES"_s, u"MS"_s};
// States that show the "(Normal)" tab whenever their option is in force.
const QStringList EstadosRegistroNormal = {u"MA"_s, u"RO"_s, u"MT"_s, u"BA"_s, u"RJ"_s, u"GO"_s, u"DF"_s};
// States whose option is read only when the establishment assesses its own ICMS.
const QStringList EstadosICMSProprio = {u"AC"_s, u"AM"_s, u"RR"_s, u"TO"_s, u"PI"_s};
// States that never show the other-states tab.
const QString EstadosSemOutros = u"SC;RS;PR;AL;PA;AP;PE;SP;RN;GO;"_s;

// An option table that the schema does not declare belongs to a tax not built in this program:
// it gives no tab, as a missing action gives no button.
bool declarada(const TabelaOpcao& tabela, const QStringList& colunas) {
    const auto definicao = EsquemaRegistrado().definicao(tabela.tabela);
    if (!definicao) return false;
    for (const QString& coluna : colunas + QStringList{tabela.colunaFlag, tabela.colunaData})
        if (!definicao->procurarColuna(coluna)) return false;
    return true;
}

bool declarada(const TabelaOpcao& tabela) {
    return declarada(tabela, {});
}

std::optional<LinhaOpcao> opcao(const TabelaOpcao& tabela, const SelecaoPainel& selecao,
                                const QStringList& colunas = {}) {
    if (!declarada(tabela, colunas)) return std::nullopt;
    return vorb::fiscal::LerOpcaoVigente(tabela, {selecao.empresa, selecao.estab, selecao.inicio}, colunas);
}

TabelaOpcao tabelaEmpresa(const QString& sufixo) {
    return {u"OPCAO"_s + sufixo, u"APURA"_s + sufixo, u"DATA"_s + sufixo, false};
}

TabelaOpcao tabelaEstab(const QString& sufixo) {
    return {u"OPCAO"_s + sufixo, u"APURA"_s + sufixo, u"DATA"_s + sufixo, true};
}

// The text of the column of the option in force; nothing when there is no option.
std::optional<QString> valor(const TabelaOpcao& tabela, const SelecaoPainel& selecao, const QString& coluna) {
    const auto linha = opcao(tabela, selecao, {coluna});
    if (!linha) return std::nullopt;
    return linha->texto(coluna);
}

bool preenchido(const std::optional<QString>& texto) {
    return texto && !texto->isEmpty();
}

QString siglaEstado(const SelecaoPainel& selecao) {
    const QVariant sigla = TnDMSQLDataSet::PegarValorCampo(
        u"ESTAB"_s, u"SIGLAESTADO"_s,
        u"CodigoEmpresa = "_s + Nutil::ValorParaSQL(selecao.empresa, Nutil::SqlLiteralKind::Integer) +
            u" and CodigoEstab = "_s + Nutil::ValorParaSQL(selecao.estab, Nutil::SqlLiteralKind::Integer));
    return sigla.isNull() ? QString() : sigla.toString().trimmed().toUpper();
}

void decidirEmpresa(const SelecaoPainel& selecao, DecisaoPainel& decisao) {
    const QString tipoEmpresa = u"TIPOEMPRESA"_s;
    QList<AbaDecidida> abas;
    std::optional<AbaDecidida> simplesNacional;
    if (selecao.inicio < InicioSimplesNacional) {
        const auto tipo = valor(tabelaEmpresa(u"SIMPLESFEDERAL"_s), selecao, tipoEmpresa);
        if (preenchido(tipo))
            abas << AbaDecidida{u"Simples Federal"_s,
                                *tipo == u"1"_s ? u"Simples Federal (ME)"_s : u"Simples Federal (EPP)"_s};
    }
    const auto tipoSN = valor(tabelaEmpresa(u"SSIMPLESFEDERAL"_s), selecao, tipoEmpresa);
    if (preenchido(tipoSN))
        simplesNacional = AbaDecidida{u"Simples Nacional"_s, *tipoSN == u"1"_s ? u"Simples Nacional (ME)"_s
                                                                               : u"Simples Nacional (EPP)"_s};
    bool presumido = false;
    if (!simplesNacional) {
        const auto tipo = valor(tabelaEmpresa(u"LUCROPRESUMIDO"_s), selecao, tipoEmpresa);
        if (preenchido(tipo)) {
            presumido = true;
            const QString porte = *tipo == u"1"_s ? u"(ME)"_s : *tipo == u"2"_s ? u"(EPP)"_s : u"(Normal)"_s;
            abas << AbaDecidida{u"Lucro Presumido"_s, u"Lucro Presumido "_s + porte};
        }
    }
    if (!simplesNacional && !presumido) {
        const auto regimePisCofins = valor(tabelaEmpresa(u"LUCROREAL"_s), selecao, u"REGIMEAPUPISCOFINS"_s);
        if (preenchido(regimePisCofins)) {
            const QString regime = *regimePisCofins == u"1"_s   ? u"Não-Cum."_s
                                   : *regimePisCofins == u"2"_s ? u"Ambos"_s
                                                                : u"Cumulativo"_s;
            abas << AbaDecidida{u"Lucro Real (PIS e COFINS)"_s, u"Lucro Real (PIS e COFINS) "_s + regime};
        }
        const auto regimeLalur = valor(tabelaEmpresa(u"LALUR"_s), selecao, u"REGIMEAPURACAO"_s);
        if (preenchido(regimeLalur))
            abas << AbaDecidida{u"Lucro Real (IRPJ e CSLL)"_s, *regimeLalur == u"1"_s
                                                                   ? u"Lucro Real (IRPJ e CSLL) Mensal"_s
                                                                   : u"Lucro Real (IRPJ e CSLL) Trim."_s};
        const auto efd = valor(tabelaEmpresa(u"EFD"_s), selecao, u"APURAEFD"_s);
        if (preenchido(efd)) abas << AbaDecidida{u"EFD Contribuições"_s, u"EFD Contribuições"_s};
    }
    // The Simples Nacional tab keeps the first place of the panel.
    if (simplesNacional) decisao.abas << *simplesNacional;
    decisao.abas << abas;
}

// The ECF option's taxation form of the profit (1 Lucro Real, 5 Lucro Presumido, 9 immune and
// exempt); nothing when the company has not opted for the ECF.
std::optional<int> formaTributacaoECF(const SelecaoPainel& selecao) {
    TnUtilOpcaoECF& ecf = ControleOpcaoECF();
    if (!declarada(ecf.tabela())) return std::nullopt;
    ecf.SetCodigoEmpresa(selecao.empresa);
    ecf.SetCodigoEstab(selecao.estab);
    ecf.SetDataOpcao(selecao.inicio);
    if (!ecf.EhOptanteECF()) return std::nullopt;
    return ecf.GetFormaTribLucro();
}

void habilitarAcoesSC(const SelecaoPainel& selecao, DecisaoPainel& decisao) {
    if (Nutil::EhHttpExe()) return;
    TnUtilICMSSC& sc = ControleICMSSC();
    if (!declarada(sc.tabela())) return;
    sc.SetCodigoEmpresa(selecao.empresa);
    sc.SetCodigoEstab(selecao.estab);
    sc.SetDataOpcao(selecao.inicio);
    decisao.acoesHabilitadas << std::pair{u"TVorbDMCFGCredPresTransportes"_s, sc.GetCreditoPresumido()}
                             << std::pair{u"TVorbDPWizardCFGCredPresumidoTTDSC"_s,
                                          sc.GetCreditoPresumidoTTD()};
}

void habilitarAcoesMG(const SelecaoPainel& selecao, DecisaoPainel& decisao) {
    if (Nutil::EhCloud()) return;
    TnUtilICMSMG& mg = ControleICMSMG();
    if (!declarada(mg.tabela())) return;
    mg.SetCodigoEmpresa(selecao.empresa);
    mg.SetCodigoEstab(selecao.estab);
    mg.SetDataFinal(selecao.inicio);
    decisao.acoesHabilitadas << std::pair{u"TVorbDPWizardCFGAutoRetMG"_s, mg.EhRegimeEspecialAutomatizado()};
}

void decidirICMS(const SelecaoPainel& selecao, const QString& uf, DecisaoPainel& decisao) {
    if (EstadosComBloco.contains(uf)) {
        const bool porRegistro = uf == u"MG"_s || EstadosRegistroNormal.contains(uf);
        const QString regime = u"REGIMEAPURACAO"_s;
        const QString porte = u"PORTEEMPRESA"_s;
        QStringList colunas;
        if (!porRegistro) colunas << regime;
        if (uf == u"SC"_s || uf == u"RS"_s || uf == u"PR"_s || uf == u"ES"_s || uf == u"MS"_s)
            colunas << porte;
        if (uf == u"PE"_s) colunas << u"TIPOAPURACAO"_s;
        const auto linha = opcao(vorb::fiscal::TabelaOpcaoICMS(uf), selecao, colunas);
        if (linha && (porRegistro || !linha->texto(regime).isEmpty())) {
            auto lido = [&](const QString& coluna) {
                return colunas.contains(coluna) ? linha->texto(coluna) : QString();
            };
            const auto aba = AbaICMS(uf, lido(regime), lido(porte), lido(u"TIPOAPURACAO"_s));
            if (aba) decisao.abas << *aba;
        }
        if (uf == u"SC"_s) habilitarAcoesSC(selecao, decisao);
        if (uf == u"MG"_s) habilitarAcoesMG(selecao, decisao);
    }
    if (EstadosICMSProprio.contains(uf)) {
        const TabelaOpcao tabela = vorb::fiscal::TabelaOpcaoICMS(uf);
        if (declarada(tabela) &&
            Vorbsfuncoes_u::EhOptanteICMSProprio(uf, selecao.empresa, selecao.estab, selecao.fim) &&
            opcao(tabela, selecao))
            decisao.abas << AbaDecidida{u"ICMS/"_s + uf, u"ICMS/"_s + uf + u" (Normal)"_s};
    }
    if (uf == u"SE"_s && opcao(vorb::fiscal::TabelaOpcaoICMS(uf), selecao))
        decisao.abas << AbaDecidida{u"ICMS/SE"_s, u"ICMS/SE (Normal)"_s};
    if (!EstadosSemOutros.contains(uf + u';') && opcao(vorb::fiscal::TabelaOpcaoICMS(u"OUTROS"_s), selecao))
        decisao.abas << AbaDecidida{u"ICMS/Demais Estados"_s, u"ICMS/Demais Estados"_s};
}

}  // namespace

std::optional<AbaDecidida> AbaICMS(const QString& uf, const QString& regime, const QString& porte,
                                   const QString& tipoApuracao) {
    const QString chave = u"ICMS/"_s + uf;
    auto aba = [&](const QString& variante) {
        return AbaDecidida{chave, variante.isEmpty() ? chave : chave + u" ("_s + variante + ')'};
    };
    // Caption variants by "regime" or "regime|porte"; the first rule that matches wins.
    using Regras = QList<std::pair<QString, QString>>;
    static const QHash<QString, Regras> regras = {
        {"SC",
         {{"1|1", "ME"},
          {"1|2", "EPP"},
          {"2", "Normal"},
          {"3", "Est. Fixa"},
          {"7", "Bar e Rest."},
          {"9", "Prod."}}},
        {"RS", {{"1|1", "ME"}, {"1|2", "ME Pord."}, {"1|3", "EPP"}, {"2", "Normal"}}},
        {"PR", {{"1|1", "ME"}, {"1|3", "EPP"}, {"2", "Normal"}, {"7", "Bar e Rest."}}},
        {"AL",
         {{"1", "Normal"},
          {"2", "Prod. Rural"},
          {"3", "Sub. Tributário"},
          {"4", "Especial"},
          {"*", "Simples"}}},
        {"PA", {{"0", "Outro"}, {"1", "Prod. Rural"}, {"2", "Prest. Serviço"}, {"3", "Extr. Mineral"}}},
        {"AP", {{"1", "Normal"}, {"2", "Estimativa"}, {"3", "Simplificado ME"}, {"4", "Simplificado EPP"}}},
        {"CE",
         {{"1", "Normal"},
          {"2", "EPP"},
          {"3", "MicroEmpresa"},
          {"4", "MicroEmpresa Social"},
          {"5", "Regime Especial"},
          {"6", "Regime Outros"},
          {"7", "MicroEmpresa - Simples Nacional"},
          {"8", "EPP - Simples Nacional"},
          {"9", "Produtor Rural"}}},
        {"PB", {{"2", "Normal"}, {"3", "Simples Nacional"}}},
        {"MG", {{"*", "Débito/Crédito"}}},
        {"ES", {{"1|1", "ME"}, {"1|2", "ME Pord."}, {"1|3", "EPP"}, {"2", "Normal"}}},
        {"MS", {{"1|4", "Normal"}, {"2|4", "Estimativa"}}},
    };
    if (uf == u"PE"_s) {
        if (tipoApuracao == u"1"_s) return AbaDecidida{chave, u"ICMS/PE (SEF I)"_s};
        if (tipoApuracao == u"2"_s) return AbaDecidida{u"ICMS/PE SEF II"_s, u"ICMS/PE (SEF II)"_s};
        return std::nullopt;
    }
    if (EstadosRegistroNormal.contains(uf)) return aba(u"Normal"_s);
    const auto regrasUf = regras.constFind(uf);
    if (regrasUf == regras.constEnd()) return aba(QString());
    for (const auto& [condicao, variante] : *regrasUf) {
        const QStringList partes = condicao.split(u'|');
        const bool casa = partes.at(0) == u"*"_s ||
                          (partes.at(0) == regime && (partes.size() == 1 || partes.at(1) == porte));
        if (casa) return aba(variante);
    }
    return aba(QString());
}

SelecaoPainel SelecaoAtiva() {
    TnVariaveisExternas& variaveis = VariaveisExternas();
    return {variaveis.Inteiro(u"gCodigoEmpresaAtiva"_s), variaveis.Inteiro(u"gCodigoEstabAtiva"_s),
            variaveis.Data(u"gDataLctoFis_MAIORIGUAL"_s), variaveis.Data(u"gDataLctoFis_MENORIGUAL"_s)};
}

DecisaoPainel Decidir(const SelecaoPainel& selecao) {
    DecisaoPainel decisao;
    if (selecao.empresa == 0) return decisao;
    const std::optional<int> formaECF = formaTributacaoECF(selecao);
    decisao.acaoDemonstrativoECF = u"actTVorbDPGerarECFLucroPres"_s;
    if (formaECF == 1) decisao.acaoDemonstrativoECF = u"actTVorbDPGerarECFLucroReal"_s;
    if (formaECF == 9) decisao.acaoDemonstrativoECF = u"actTVorbDPGerarECFImunesIsentas"_s;
    decidirEmpresa(selecao, decisao);
    if (selecao.estab != 0) {
        const QString uf = siglaEstado(selecao);
        if (opcao(tabelaEstab(u"IPI"_s), selecao)) decisao.abas << AbaDecidida{u"IPI"_s, u"IPI"_s};
        if (opcao(tabelaEmpresa(u"CONTPATRONAL"_s), selecao))
            decisao.abas << AbaDecidida{u"Contribuição Previdenciária"_s, u"Contribuição Previdenciária"_s};
        // The ECF tab of the taxation form; the panel shows whenever the company opted for the ECF.
        if (const std::optional<int> forma = formaTributacaoECF(selecao)) {
            decisao.exibir = true;
            if (*forma == 1) decisao.abas << AbaDecidida{u"ECF - Lucro Real"_s, u"ECF - Lucro Real"_s};
            if (*forma == 5)
                decisao.abas << AbaDecidida{u"ECF - Lucro Presumido"_s, u"ECF - Lucro Presumido"_s};
            if (*forma == 9)
                decisao.abas << AbaDecidida{u"ECF - Imune e Isentas"_s, u"ECF - Imune e Isentas"_s};
        }
        decidirICMS(selecao, uf, decisao);
        const QString estimaFixa = u"REGIMEESTIMAFIXA"_s;
        if (const auto issqn = opcao(tabelaEstab(u"ISSQN"_s), selecao, {estimaFixa}))
            decisao.abas << AbaDecidida{
                u"ISSQN"_s, issqn->flag(estimaFixa) ? u"ISSQN (Est. Fixa)"_s : u"ISSQN (Normal)"_s};
        if (opcao({u"OPCAOCIAP"_s, u"OPTANTECIAP"_s, u"DATAOPCAO"_s, true}, selecao))
            decisao.abas << AbaDecidida{u"CIAP"_s, u"CIAP"_s};
        const bool ret = declarada(TabelaOpcao{u"OPCAORET"_s, u"OPTANTERET"_s, u"DATARET"_s, true}) &&
                         Vorbsfuncoes_u::CriarMenuRET1800(selecao.empresa, selecao.inicio);
        if (ret) decisao.abas << AbaDecidida{u"RET"_s, u"RET"_s};
        for (const char* classe :
             {"TVorbDMEFDRETIncorpImobi", "TVorbDMEFDRETIncorpImobiEmp", "TVorbDPGerarRETIncorpImobi"})
            decisao.acoesVisiveis << std::pair{QString::fromLatin1(classe), ret};
        decisao.acoesVisiveis << std::pair{u"TVorbDMEFDIncorpImobRet"_s, !ret};
    }
    decisao.exibir = decisao.exibir || !decisao.abas.isEmpty();
    return decisao;
}

}  // namespace vorb::option_panel
