PrinterName=Plain
