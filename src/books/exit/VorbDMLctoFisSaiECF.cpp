#include "books/exit/VorbDMLctoFisSaiECF.h"

#include <cmath>

#include "framework/app/Ndialogs.h"
#include "framework/app/TnAction.h"
#include "framework/core/Errors.h"
#include "framework/core/Rounding.h"
#include "framework/data/Nutildb_dm.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace Qt::StringLiterals;

namespace {

namespace R = vorb::detail_record;

CampoDescrito& valor(DescricaoModulo& d, const QString& campo, const QString& rotulo, qint64 maximo,
                     const QString& dica) {
    return R::DeclararValorObrigatorio(d, campo, rotulo, -1, maximo, rotulo + u" inválido!"_s).Hint(dica);
}

void campos(DescricaoModulo& d, bool consulta) {
    d.campo(u"DATALCTOFIS"_s)
        .DisplayLabel(u"Data Emissão"_s)
        .Hint(u"Informe a data de emissão da redução Z"_s);
    d.inteiroPequeno(u"CODIGOIMPRESSORAFISCAL"_s)
        .Required(true)
        .DisplayLabel(u"Impressora Fiscal"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOESTAB;CODIGOIMPRESSORAFISCAL"_s)
        .LinkLookupDataSetNome(u"VorbDCImpressoraFiscal"_s)
        .LinkLookupCadastro(u"VorbDMImpressoraFiscal"_s)
        .LinkLookupResultField(u"DESCRIMPRESSORAFISCAL"_s)
        .MaxLength(4)
        .CaptionSeparador(u"ECF"_s)
        .DefOnExit(consulta ? QString() : u"nClientDataSetCODIGOIMPRESSORAFISCALDefIntExit"_s);
    if (consulta) {
        R::DeclararValor(d, u"TOTALBRUTO"_s, u"Total Venda Bruta"_s);
        return;
    }
    d.inteiro(u"DCTOINICIAL"_s)
        .Required(true)
        .DisplayLabel(u"Documento Inicial"_s)
        .MaxLength(9)
        .Hint(u"Informe o número do primeiro documento fiscal impresso no dia"_s)
        .DefOnEnter(u"nClientDataSetDCTOINICIALDefIntEnter"_s);
    d.inteiro(u"DCTOFINAL"_s)
        .Required(true)
        .DisplayLabel(u"Documento Final"_s)
        .MaxLength(9)
        .Hint(u"Informe o número do último documento fiscal impresso no dia"_s)
        .DefOnEnter(u"nClientDataSetDCTOFINALDefIntEnter"_s);
    d.inteiro(u"CONTADORREDUCAOZ"_s)
        .Required(true)
        .DisplayLabel(u"Contador Redução Z"_s)
        .MaxLength(9)
        .Hint(u"Informe o contador de redução Z"_s)
        .DefOnEnter(u"nClientDataSetCONTADORREDUCAOZDefIntEnter"_s);
    d.inteiroPequeno(u"CONTADORREINICIOOPERACAO"_s)
        .Required(true)
        .DisplayLabel(u"Contador Reinício da Operação"_s)
        .MaxLength(4)
        .Hint(u"Informe o contador de reinício da operação"_s);
    const qint64 acumulado = 9999999999999999LL;
    const qint64 doDia = 99999999999999LL;
    valor(d, u"TOTALBRUTO"_s, u"Total Venda Bruta"_s, acumulado,
          u"Informe o valor da venda bruta acumulada"_s)
        .DefOnEnter(u"nClientDataSetTOTALBRUTODefIntEnter"_s);
    valor(d, u"TOTALGERAL"_s, u"Total Geral"_s, acumulado,
          u"Informe o valor acumulado do total geral da vendas"_s)
        .DefOnEnter(u"nClientDataSetTOTALGERALDefIntEnter"_s);
    valor(d, u"VALORSUBTRIBUT"_s, u"Total Substituição Tributária"_s, doDia,
          u"Informe o valor total da substituição tributária da redução Z"_s);
    valor(d, u"VALORISENTO"_s, u"Total Isento"_s, doDia, u"Informe o valor total isentos da redução Z"_s);
    valor(d, u"VALORNAOINCIDENCIA"_s, u"Total Não Incidência"_s, doDia,
          u"Informe o valor total não incidência da redução Z"_s);
    valor(d, u"VALORCANCELADO"_s, u"Total Cancelado"_s, doDia,
          u"Informe o valor total dos cancelamentos da redução Z"_s);
    valor(d, u"VALORDESCONTO"_s, u"Total Desconto"_s, doDia,
          u"Informe o valor total dos descontos concebidos da redução Z"_s);
    d.texto(u"OBSERVREDUCAOZ"_s, 100)
        .DisplayLabel(u"Observação Redução Z"_s)
        .Hint(u"Informe alguma observação sobre a redução Z"_s);
    d.Atributos(u"*"_s);
    for (const QString& imposto : {u"ICMS"_s, u"ISSQN"_s})
        d.Detalhe(u"TVorbDMLctoFisSaiECF"_s + imposto, u"CODIGOEMPRESA;CHAVELCTOFISSAI"_s,
                  u"CODIGOEMPRESA;CHAVELCTOFISSAI"_s);
}

const R::Declaracao Cupom{
    .classe = u"TVorbDMLctoFisSaiECF"_s,
    .consulta = u"TVorbDCLctoFisSaiECF"_s,
    .livro = R::Livro::Saida,
    .tabela = u"LCTOFISSAIECF"_s,
    .caption = u"Saídas - Cupom Fiscal (ECF)"_s,
    .acao = {.caption = u"Cupom Fiscal (ECF)"_s,
             .ordem = 7,
             .categoria = u"02 Movimentos\\20 Saídas"_s,
             .soPorNome = true},
    .acaoConsulta = {.caption = u"Cupom Fiscal (ECF)"_s,
                     .ordem = 7,
                     .categoria = u"02 Movimentos\\20 Saídas\\00 Consultas"_s},
    .ordemCaption = u"ECF"_s,
    .tipoForm = TnTipoForm::ntfCadPersonalizado,
    .campos = campos,
};

// Documents of these SINTEGRA types are coupon sales.
bool tipoCupom(int tipo) {
    return tipo == 2 || tipo == 13 || tipo == 14 || tipo == 15 || tipo == 16 || tipo == 60;
}

double decimalDe(const TnClientDataSet& cds, const char16_t* campo) {
    return cds.FieldByName(QStringView(campo)).AsFloat();
}

}  // namespace

VORB_REGISTRAR_DETALHE(TVorbDMLctoFisSaiECF, TVorbDCLctoFisSaiECF, Cupom)

void CriarAcaoSugerirValoresCupom(TnActionList& acoes, std::function<void()> sugerir) {
    acoes
        .CriarAction(TnClasseAcao{u"SugerirValoresLcto"_s, {}},
                     [sugerir = std::move(sugerir)](TnAction&) { sugerir(); })
        .SetName(u"actSugerirValoresLcto"_s)
        .SetCaption(u"Sugerir Valores"_s)
        .SetHint(u"Sugerir valores do lançamento de saída"_s)
        .SetImageIndex(7)
        .SetShortCut(u"F6"_s)
        .SetControlaDireito(false);
}

TVorbDMLctoFisSaiECF::TVorbDMLctoFisSaiECF() : FAcoes(std::make_unique<TnActionList>()) {
    CriarAcaoSugerirValoresCupom(*FAcoes, [this] { actSugerirValoresLcto(); });
}

TVorbDMLctoFisSaiECF::~TVorbDMLctoFisSaiECF() = default;

void TVorbDMLctoFisSaiECF::DataModuleCreate() {
    TVorbDMLctoFisSaiDetalhe::DataModuleCreate();
    RegistrarHandler(u"nClientDataSetDCTOINICIALDefIntEnter"_s,
                     &TVorbDMLctoFisSaiECF::nClientDataSetDCTOINICIALDefIntEnter);
    RegistrarHandler(u"nClientDataSetDCTOFINALDefIntEnter"_s,
                     &TVorbDMLctoFisSaiECF::nClientDataSetDCTOFINALDefIntEnter);
    RegistrarHandler(u"nClientDataSetCONTADORREDUCAOZDefIntEnter"_s,
                     &TVorbDMLctoFisSaiECF::nClientDataSetCONTADORREDUCAOZDefIntEnter);
    RegistrarHandler(u"nClientDataSetTOTALBRUTODefIntEnter"_s,
                     &TVorbDMLctoFisSaiECF::nClientDataSetTOTALBRUTODefIntEnter);
    RegistrarHandler(u"nClientDataSetTOTALGERALDefIntEnter"_s,
                     &TVorbDMLctoFisSaiECF::nClientDataSetTOTALGERALDefIntEnter);
    RegistrarHandler(u"nClientDataSetCODIGOIMPRESSORAFISCALDefIntExit"_s,
                     &TVorbDMLctoFisSaiECF::nClientDataSetCODIGOIMPRESSORAFISCALDefIntExit);
}

void TVorbDMLctoFisSaiECF::LimparChaveConfig() {
    TVorbDMLctoFisSaiDetalhe::LimparChaveConfig();
    FChaveUltLcto.clear();
}

void TVorbDMLctoFisSaiECF::PegarDadosUltLcto() {
    const TnClientDataSet& cds = nClientDataSet();
    QStringList partes;
    for (const char16_t* campo :
         {u"CODIGOEMPRESA", u"CODIGOESTAB", u"CHAVELCTOFISSAI", u"CODIGOIMPRESSORAFISCAL"})
        partes << cds.FieldByName(QStringView(campo)).AsString();
    const QString chave = partes.join(u';');
    if (chave == FChaveUltLcto) return;
    FUltLcto = {};
    const auto cursor = nDMConexao().ExecuteQuery(
        u"select DATALCTOFIS, DCTOFINAL, CONTADORREDUCAOZ, TOTALGERAL from LCTOFISSAIECF where CODIGOEMPRESA "
        u"= "
        u":pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab and CODIGOIMPRESSORAFISCAL = "
        u":pCodigoImpressoraFiscal "
        u"and DATALCTOFIS <= :pDataLcto order by DATALCTOFIS desc"_s,
        {cds.FieldByName(u"CODIGOEMPRESA").Value(), cds.FieldByName(u"CODIGOESTAB").Value(),
         cds.FieldByName(u"CODIGOIMPRESSORAFISCAL").Value(), cds.FieldByName(u"DATALCTOFIS").Value()});
    if (cursor->next()) {
        const QVariantList linha = cursor->row();
        FUltLcto = {linha.at(0).toDate(), linha.at(1).toLongLong(), linha.at(2).toLongLong(),
                    linha.at(3).toDouble()};
    }
    FChaveUltLcto = chave;
}

QDate TVorbDMLctoFisSaiECF::GetDataUltimoLcto() {
    PegarDadosUltLcto();
    return FUltLcto.data;
}

qint64 TVorbDMLctoFisSaiECF::GetUltimoDocFinal() {
    PegarDadosUltLcto();
    return FUltLcto.documentoFinal;
}

double TVorbDMLctoFisSaiECF::GetTotalGeral() {
    PegarDadosUltLcto();
    return FUltLcto.totalGeral;
}

qint64 TVorbDMLctoFisSaiECF::GetContadorAnterior() {
    PegarDadosUltLcto();
    return FUltLcto.data.isValid() && FUltLcto.data > DataLctoFis() ? 0 : FUltLcto.contador;
}

void TVorbDMLctoFisSaiECF::nClientDataSetAfterInsert(TnClientDataSet& dataSet) {
    TVorbDMLctoFisSaiDetalhe::nClientDataSetAfterInsert(dataSet);
    if (!Importacao()) PegarDadosUltLcto();
}

void TVorbDMLctoFisSaiECF::nClientDataSetDCTOINICIALDefIntEnter(TnField& field) {
    if (nClientDataSet().State() != dsInsert || !IsCalcular(&field)) return;
    field.SetAsLargeInt(GetUltimoDocFinal() + 1);
    SelecionarConteudo(field.FieldName());
}

void TVorbDMLctoFisSaiECF::nClientDataSetDCTOFINALDefIntEnter(TnField& field) {
    if (nClientDataSet().State() != dsInsert || !IsCalcular(&field)) return;
    field.SetValue(nClientDataSet().FieldByName(u"DCTOINICIAL").Value());
    SelecionarConteudo(field.FieldName());
}

void TVorbDMLctoFisSaiECF::nClientDataSetCONTADORREDUCAOZDefIntEnter(TnField& field) {
    const TnClientDataSet& cds = nClientDataSet();
    if (cds.State() != dsInsert || !IsCalcular(&field)) return;
    if (!cds.FieldByName(u"CODIGOIMPRESSORAFISCAL").IsNull()) {
        const QVariant incremento = TnDMSQLDataSet::PegarValorCampo(
            u"IMPRESSORAFISCAL"_s, u"INCREMENTOREDUCAOZ"_s,
            Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, cds.FieldByName(u"CODIGOEMPRESA").Value()) +
                u" and "_s +
                Nutil::ValorParaSQL(u"CODIGOESTAB"_s, u"="_s, cds.FieldByName(u"CODIGOESTAB").Value()) +
                u" and "_s +
                Nutil::ValorParaSQL(u"CODIGOIMPRESSORAFISCAL"_s, u"="_s,
                                    cds.FieldByName(u"CODIGOIMPRESSORAFISCAL").Value()));
        field.SetAsLargeInt(incremento.toLongLong() + GetContadorAnterior());
    }
    SelecionarConteudo(field.FieldName());
}

void TVorbDMLctoFisSaiECF::nClientDataSetTOTALBRUTODefIntEnter(TnField& field) {
    if (nClientDataSet().State() != dsInsert || !IsCalcular(&field)) return;
    field.SetAsFloat(ValorContabil());
    SelecionarConteudo(field.FieldName());
}

void TVorbDMLctoFisSaiECF::nClientDataSetTOTALGERALDefIntEnter(TnField& field) {
    if (nClientDataSet().State() != dsInsert || !IsCalcular(&field)) return;
    field.SetAsFloat(Nutil::RoundValor(GetTotalGeral() + ValorContabil(), 2));
    SelecionarConteudo(field.FieldName());
}

// The printer's latest coupon is of the row's date.
bool TVorbDMLctoFisSaiECF::TemCupomNaData() {
    const QDate data = nClientDataSet().FieldByName(u"DATALCTOFIS").AsDate();
    return data.isValid() && GetDataUltimoLcto() == data;
}

void TVorbDMLctoFisSaiECF::nClientDataSetCODIGOIMPRESSORAFISCALDefIntExit(TnField&) {
    if (nClientDataSet().State() != dsInsert) return;
    if (TemCupomNaData())
        Ndialogs::nMessageDlg(u"Já existe um lançamento nesta data para esta impressora fiscal."_s,
                              Ndialogs::TipoDialogo::Aviso, {u"Ok"_s});
}

void TVorbDMLctoFisSaiECF::actSugerirValoresLcto() {
    TnClientDataSet& cds = nClientDataSet();
    if (cds.State() != dsInsert)
        throw EnError(u"É necessário estar inserindo (novo registro) para utilizar este recurso."_s);
    if (cds.FieldByName(u"CHAVELCTOFISSAI").AsLargeInt() == 0)
        throw EnField(u"CHAVELCTOFISSAI"_s, u"É necessário informar o lançamento de saída."_s);
    const auto linhas = nDMConexao().ExecuteQuery(
        u"select CODIGOCFOP, TIPOIMPOSTO, BASECALCULOIMPOSTO, ALIQIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, "
        u"OUTRASIMPOSTO from LCTOFISSAICFOP where CODIGOEMPRESA = :pCodigoEmpresa and CHAVELCTOFISSAI = "
        u":pChaveLcto"_s,
        {cds.FieldByName(u"CODIGOEMPRESA").Value(), cds.FieldByName(u"CHAVELCTOFISSAI").Value()});
    double subTribut = 0, isento = 0, naoIncidencia = 0;
    while (linhas->next()) {
        const QVariantList l = linhas->row();
        if (l.at(1).toInt() != 1) continue;
        const double isentas = l.at(5).toDouble();
        const double outras = l.at(6).toDouble();
        if (PegarConfigCFOPBoolean(l.at(0).toInt(), u"ApuraSubTribut"_s)) {
            subTribut = Nutil::RoundValor(subTribut + isentas + outras, 2);
        } else {
            isento = Nutil::RoundValor(isento + isentas, 2);
            naoIncidencia = Nutil::RoundValor(naoIncidencia + outras, 2);
        }
    }
    cds.FieldByName(u"TOTALBRUTO").SetAsFloat(ValorContabil());
    cds.FieldByName(u"VALORSUBTRIBUT").SetAsFloat(subTribut);
    cds.FieldByName(u"VALORISENTO").SetAsFloat(isento);
    cds.FieldByName(u"VALORNAOINCIDENCIA").SetAsFloat(naoIncidencia);
}

void TVorbDMLctoFisSaiECF::ValidarDado() {
    TVorbDMLctoFisSaiDetalhe::ValidarDado();
    TnClientDataSet& cds = nClientDataSet();
    if (cds.FieldByName(u"DCTOINICIAL").AsLargeInt() > cds.FieldByName(u"DCTOFINAL").AsLargeInt())
        throw EnField(u"DCTOINICIAL"_s,
                      u"O número do documento inicial não deve ser maior que o documento final."_s);
    if (Importacao()) return;
    // Opened from the main menu, the document is the row's.
    const qint64 chave = cds.FieldByName(u"CHAVELCTOFISSAI").AsLargeInt();
    if (ChaveLctoFis() != chave) CarregarNF(chave);
    if (cds.State() == dsInsert && TemCupomNaData())
        throw EnField(u"CODIGOIMPRESSORAFISCAL"_s,
                      u"Não é permitido mais de um lançamento por dia para cada impressora fiscal."_s);

    const double deducoes =
        Nutil::RoundValor(decimalDe(cds, u"VALORSUBTRIBUT") + decimalDe(cds, u"VALORISENTO") +
                              decimalDe(cds, u"VALORNAOINCIDENCIA") + decimalDe(cds, u"VALORCANCELADO") +
                              decimalDe(cds, u"VALORDESCONTO"),
                          2);
    if (deducoes > ValorContabil())
        throw EnField(
            u"VALORSUBTRIBUT"_s,
            u"A soma dos valores (Total Sub. Tributária + Total Isento + Total Não Incidência +  Total "
            u"Cancelado + Total Desconto + Base Cálculo ISS) não pode ultrapassar o valor total bruto"_s);
    const auto confirmar = [](const QString& pergunta) {
        if (Ndialogs::nMessageDlg(pergunta, Ndialogs::TipoDialogo::Confirmacao, {u"Sim"_s, u"Não"_s}) != 0)
            Abort();
    };
    if (Visual() && std::abs(decimalDe(cds, u"TOTALBRUTO") - ValorContabil()) >= 0.005)
        confirmar(u"O valor total bruto difere do valor do lançamento de saída. Confirma estes valores?"_s);
    if (Visual() && cds.State() == dsEdit) {
        for (const char16_t* campo : {u"TOTALBRUTO", u"TOTALGERAL", u"VALORSUBTRIBUT", u"VALORISENTO",
                                      u"VALORNAOINCIDENCIA", u"VALORCANCELADO", u"VALORDESCONTO"}) {
            const TnField& f = cds.FieldByName(QStringView(campo));
            if (f.OldValue().toDouble() == f.AsFloat()) continue;
            confirmar(
                u"Houve alterações nos valores! É necessário fazer as correções nos valores do lançamento de "
                u"saída  manualmente. Deseja continuar?"_s);
            break;
        }
    }
    const int tipo =
        TnDMSQLDataSet::PegarValorCampo(
            u"LCTOFISSAI"_s, u"CODIGOTIPODCTOSINTEGRA"_s,
            Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, cds.FieldByName(u"CODIGOEMPRESA").Value()) +
                u" and "_s +
                Nutil::ValorParaSQL(u"CHAVELCTOFISSAI"_s, u"="_s,
                                    cds.FieldByName(u"CHAVELCTOFISSAI").Value()))
            .toInt();
    if (!tipoCupom(tipo))
        throw EnField(u"CHAVELCTOFISSAI"_s,
                      u"Somente lançamentos de saída com tipo de documento SINTEGRA igual a 2, "
                      u"13, 14, 15, 16 e 60 detalham ECF."_s);
}
