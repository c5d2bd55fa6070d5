#pragma once

class TVorbDMDigitacaoCFOP;

// The shared per-CFOP typing configuration (see DigitacaoCFOP.h): the live instance, created by
// name on first use. Raises EnError when the class cannot be created.
TVorbDMDigitacaoCFOP& ControleCFOP();
