#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>

// The company fiscal configuration (CFGEMPRESAFIS) as other modules read it: one row per company,
// read once and kept until LimparChaveConfig. A company without a row reads the defaults a new
// row gets (forms of assessment 1, quantity decimals 2, flags off ...). The cache belongs to the
// connection it read from. Meant for the main thread.
class TnUtilCfgEmpresaFis {
  public:
    TnUtilCfgEmpresaFis();
    ~TnUtilCfgEmpresaFis();
    TnUtilCfgEmpresaFis(const TnUtilCfgEmpresaFis&) = delete;
    TnUtilCfgEmpresaFis& operator=(const TnUtilCfgEmpresaFis&) = delete;

    // Any column by name, ignoring case; null when the column is unknown or empty.
    QVariant AsVariant(int codigoEmpresa, const QString& coluna);
    bool TemConfiguracao(int codigoEmpresa);

    int GetFormaDuplicataParcela(int codigoEmpresa);  // 1 numeric, 2 alphanumeric
    bool GetUtilizaTransfFilial(int codigoEmpresa);
    bool GetUtilizaCadCIAPPat(int codigoEmpresa);
    int GetFormaApuPisCofinsCsllRetido(int codigoEmpresa);  // 1 to 5
    int GetFormaApuIRPJRetido(int codigoEmpresa);           // 1 to 3
    int GetFormaApuIRRFRetido(int codigoEmpresa);           // 1 to 3
    // How taxes withheld on exits are received: 1 manual, 0 offset on the exit, 2 through the
    // duplicata.
    int GetUsaPgtoSaiRetPisCofinsCsll(int codigoEmpresa);
    int GetUsaPgtoSaiRetido(int codigoEmpresa);
    bool GetUtilizaControleValorInferior10(int codigoEmpresa);
    int GetFormaContabilizacaoRetSai(int codigoEmpresa);  // 1 issue date, 2 payment date
    int GetFormaContabilizacaoRetEnt(int codigoEmpresa);  // 1 entry date, 2 payment date
    bool GetDMED(int codigoEmpresa);
    bool GetDetalharDIMOB(int codigoEmpresa);
    QString GetCodigoANS(int codigoEmpresa);
    QString GetCodigoCNES(int codigoEmpresa);
    bool GetUtilizaTipoItemEstab(int codigoEmpresa);
    bool GetUsaControleEstoque(int codigoEmpresa);
    QDate GetDataInicialControleEstoque(int codigoEmpresa);
    int GetQtdeCasaDecimal(int codigoEmpresa);
    QString GetRegraValorEstoque(int codigoEmpresa);
    int GetCapacidadeProdMicroCerv(int codigoEmpresa);  // 1 none, 2 up to 5,000 l, 3 above
    bool GetUtilizaEscrituracaoDocumentoExtemporaneo(int codigoEmpresa);
    bool GetDefinirObrigatoriedadeCampoPagamento(int codigoEmpresa);

    // Forgets every company: the next read goes to the table.
    void LimparChaveConfig();

  private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// The process-wide reader.
TnUtilCfgEmpresaFis& UtilCfgEmpresaFis();
